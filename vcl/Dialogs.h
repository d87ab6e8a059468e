#pragma once

// The colour and open-file dialogs. Both run Qt's own (not the desktop's)
// dialogs, which write nothing to disk once TApplication::Initialize has run.
//
// Execute hands what the dialog opens with (a Request) to the dialog kind's
// runner and applies the user's Choice. The runner shows Qt's dialog; a test
// puts its own in place (through the clock's seams) to answer without one.

#include "Classes.h"
#include "Graphics.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum TColorDialogOption : unsigned {
    cdFullOpen = 0x01,
    cdPreventFullOpen = 0x02,
    cdShowHelp = 0x04,
    cdSolidColor = 0x08,
    cdAnyColor = 0x10,
};
using TColorDialogOptions = unsigned;

// The colour-choice dialog. CustomColors holds up to sixteen entries
// "ColorA=6699CC" .. "ColorP=FFFFFF": key "Color" plus a letter A to P, value
// six hex digits of the 0x00BBGGRR value. Missing or malformed entries are
// white. The dialog opens with them as its custom colours; after OK they hold
// the custom colours as the user left them, in the same form, sixteen entries.
// They live in this object only. Qt's dialog always shows its custom colours
// and all its basic colours, so cdFullOpen and cdAnyColor need nothing more.
class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* Owner);

    TColor Color() const { return color_; }
    void SetColor(TColor Color) { color_ = Color; }
    const std::vector<std::string>& CustomColors() const { return customColors_; }
    void SetCustomColors(std::vector<std::string> Colors) { customColors_ = std::move(Colors); }
    TColorDialogOptions Options() const { return options_; }
    void SetOptions(TColorDialogOptions Options) { options_ = Options; }

    // Modal. true = OK, and Color is the chosen colour; false = cancelled,
    // nothing changed. Either way the keyboard goes back to the control that
    // had it.
    bool Execute();

    // The sixteen custom colours as 0x00BBGGRR values, from CustomColors.
    std::vector<TColor> CustomColorValues() const;

    struct Request {
        TColor Color;
        std::vector<TColor> CustomColors;
        TColorDialogOptions Options;
    };
    // OK with a colour, and the custom colours as the user left them.
    struct Choice {
        TColor Color;
        std::vector<TColor> CustomColors;
    };
    // Shows the dialog; nullopt = cancelled.
    using Runner = std::function<std::optional<Choice>(const TColorDialog& Dialog, const Request& Request)>;
    static std::optional<Choice> RunQtDialog(const TColorDialog& Dialog, const Request& Request);
    // The runner Execute uses; an empty one puts RunQtDialog back. Gives the
    // one in place before, for a test to put back.
    static Runner SetRunner(Runner Run);

private:
    TColor color_ = clBlack;
    std::vector<std::string> customColors_;
    TColorDialogOptions options_ = 0;
};

enum TOpenOption : unsigned {
    ofReadOnly = 0x1,
    ofOverwritePrompt = 0x2,
    ofHideReadOnly = 0x4,
    ofNoChangeDir = 0x8,
    ofAllowMultiSelect = 0x10,
    ofPathMustExist = 0x20,
    ofFileMustExist = 0x40,
    ofEnableSizing = 0x80,
};
using TOpenOptions = unsigned;

// The open-file dialog. Filter is "Description|patterns|Description|patterns"
// with patterns separated by ';' and matched whatever their letter case;
// "*.*" lists every file. FilterIndex (from 1) selects the filter it opens with
// and becomes the filter of the last confirmed use.
//
// Where it opens: a FileName with a directory part opens in that directory with
// the file selected; otherwise InitialDir when set, else the folder of the
// file last chosen in this dialog, else the home folder, with FileName as the
// name.
// Both may be DOS paths ("X:\dir\file"), which are mapped into the Wine prefix.
// After OK FileName is the chosen file's full path. ofFileMustExist admits only
// existing files. Qt's dialog has no read-only box and can always be resized:
// ofHideReadOnly and ofEnableSizing need nothing more. ofOverwritePrompt makes
// it a dialog that saves: its button says so and it asks before a file is
// replaced.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* Owner);

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& FileName) { fileName_ = FileName; }
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& Dir) { initialDir_ = Dir; }
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& Filter) { filter_ = Filter; }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int Index) { filterIndex_ = Index; }
    TOpenOptions Options() const { return options_; }
    void SetOptions(TOpenOptions Options) { options_ = Options; }
    // Empty: "Open".
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& Title) { title_ = Title; }

    // Modal. true = OK (FileName and FilterIndex updated); false = cancelled.
    // Either way the keyboard goes back to the control that had it.
    bool Execute();

    struct Request {
        std::string Directory;                // native directory the dialog opens in
        std::string SelectedFile;             // name (or native path) preselected, may be ""
        std::vector<std::string> NameFilters; // Qt form: "Wave files (*.wav) (*.WAV)"
        int FilterIndex;                      // from 1, within NameFilters
        bool FileMustExist;
        std::string Title;
        bool ForSaving = false;
    };
    // What Execute opens the dialog with, from the current properties.
    Request MakeRequest() const;

    // OK with a file's full path, and the filter the user left selected
    // (0 = the one the dialog opened with).
    struct Choice {
        std::string FileName;
        int FilterIndex = 0;
    };
    // Shows the dialog; nullopt = cancelled.
    using Runner = std::function<std::optional<Choice>(const TOpenDialog& Dialog, const Request& Request)>;
    static std::optional<Choice> RunQtDialog(const TOpenDialog& Dialog, const Request& Request);
    // The runner Execute uses; an empty one puts RunQtDialog back. Gives the
    // one in place before, for a test to put back.
    static Runner SetRunner(Runner Run);

private:
    std::string fileName_;
    std::string initialDir_;
    std::string filter_;
    int filterIndex_ = 1;
    TOpenOptions options_ = ofHideReadOnly | ofEnableSizing;
    std::string title_;
    std::string lastChosenFolder_;
};

// Splits a "Description|patterns|..." filter into Qt name filters
// "Description (patterns)", patterns separated by spaces; "*.*" becomes "*".
std::vector<std::string> ParseOpenFilter(const std::string& Filter);
