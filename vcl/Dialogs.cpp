/*
 * Runs the modal colour and open-file choosers and carries their answers back into the component's
 * properties. In both, Execute packs the current properties into a Request, hands it to a runner
 * shared by all dialogs of that kind, and writes the returned Choice back only when there is one,
 * so a cancel leaves the properties alone. The text helpers translate at the edges: custom colours
 * between "ColorA=..." entries and numbers, filters and paths into the form Qt takes. The Qt
 * runners read the Request rather than the properties, so whatever they rely on, such as sixteen
 * colours or a filter index in range, must be settled before they are called.
 */
#include "Dialogs.h"

#include "DosPath.h"
#include "Forms.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include <cctype>
#include <cstdio>
#include <utility>

namespace {

constexpr int kCustomColorCount = 16;
constexpr TColor kDefaultCustomColor = 0xFFFFFF;

// Returns a reference so that SetRunner can swap the runner in place. The static is set up on
// first use, which also works for a call made during program start.
TColorDialog::Runner& ColorRunner() {
    static TColorDialog::Runner runner = TColorDialog::RunQtDialog;
    return runner;
}

TOpenDialog::Runner& OpenRunner() {
    static TOpenDialog::Runner runner = TOpenDialog::RunQtDialog;
    return runner;
}

// "ColorA=6699CC": the slot (0 for A .. 15 for P) and the 0x00BBGGRR value.
std::optional<std::pair<int, TColor>> ParseCustomColor(const std::string& entry) {
    const std::size_t equals = entry.find('=');
    // Five letters of "Color" and the slot letter put '=' at index 6. A missing '=' gives npos and
    // fails here too, so entry[5] below is sure to exist.
    if (equals != 6)
        return std::nullopt;
    std::string key = entry.substr(0, 5);
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // 'c' gives 2 and 'P' gives 15. A character before 'A' goes negative, as '1' does with 49 - 65
    // = -16, which is why the range test needs both ends.
    const int slot = std::toupper(static_cast<unsigned char>(entry[5])) - 'A';
    if (key != "color" || slot < 0 || slot >= kCustomColorCount)
        return std::nullopt;
    const std::string digits = entry.substr(equals + 1);
    // Fewer than six digits count as the low ones: "ColorB=FF" is 0x0000FF. The limit of six keeps
    // the value within 24 bits.
    if (digits.empty() || digits.size() > 6)
        return std::nullopt;
    TColor value = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        const int lower = std::tolower(static_cast<unsigned char>(c));
        // Each digit shifts the earlier ones up by four bits: after "6699C" the value is 0x6699C,
        // and the last 'C' (12) makes it 0x6699CC.
        value = value * 16 + static_cast<TColor>(std::isdigit(lower) ? lower - '0' : lower - 'a' + 10);
    }
    return std::make_pair(slot, value);
}

std::string FormatCustomColor(int slot, TColor value) {
    char text[16];
    // The mask drops the top byte, so the value takes exactly six digits. With a slot from 0 to 15
    // the text is 13 characters, which fits the buffer with its terminator.
    std::snprintf(text, sizeof text, "Color%c=%06X", 'A' + slot, value & 0xFFFFFFu);
    return text;
}

} // namespace

TColorDialog::TColorDialog(TComponent* Owner) : TComponent(Owner) {}

std::vector<TColor> TColorDialog::CustomColorValues() const {
    // Starting from a full list keeps the result at sixteen values whatever the entries hold, and
    // RunQtDialog indexes it on that promise. When two entries name the same slot, the later one
    // wins.
    std::vector<TColor> values(kCustomColorCount, kDefaultCustomColor);
    for (const std::string& entry : customColors_)
        if (const auto parsed = ParseCustomColor(entry))
            values[static_cast<std::size_t>(parsed->first)] = parsed->second;
    return values;
}

bool TColorDialog::Execute() {
    std::optional<Choice> choice;
    {
        // Lives only in this block, so its destructor runs as soon as the runner returns, for OK
        // and cancel alike, before the properties change.
        const KeyboardReturn keyboard;
        choice = ColorRunner()(*this, {color_, CustomColorValues(), options_});
    }
    if (!choice)
        return false;
    color_ = choice->Color;
    customColors_.clear();
    // Stopping at sixteen keeps the slot letter within A to P, even if a runner returns more
    // colours.
    for (std::size_t i = 0; i < choice->CustomColors.size() && i < kCustomColorCount; ++i)
        customColors_.push_back(FormatCustomColor(static_cast<int>(i), choice->CustomColors[i]));
    return true;
}

std::optional<TColorDialog::Choice> TColorDialog::RunQtDialog(const TColorDialog& Dialog,
                                                              const Request& Request) {
    QColorDialog dialog(ColorToQColor(Request.Color), DialogParent(&Dialog));
    dialog.setObjectName(QString::fromStdString(Dialog.Name().empty() ? "ColorDialog" : Dialog.Name()));
    // Qt's own dialog: the desktop's would keep the custom colours elsewhere.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Qt keeps one set of custom colours for every dialog: load ours.
    for (int i = 0; i < kCustomColorCount; ++i)
        QColorDialog::setCustomColor(i, ColorToQColor(Request.CustomColors[static_cast<std::size_t>(i)]));
    PrepareDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    Choice choice{QColorToColor(dialog.selectedColor()), {}};
    // Read back only after OK. Edits made before a cancel stay in Qt's shared set until the next
    // run loads its own sixteen over them.
    for (int i = 0; i < kCustomColorCount; ++i)
        choice.CustomColors.push_back(QColorToColor(QColorDialog::customColor(i)));
    return choice;
}

TColorDialog::Runner TColorDialog::SetRunner(Runner Run) {
    // An empty Run is replaced by RunQtDialog, so the stored runner is callable at all times and
    // Execute needs no check.
    return std::exchange(ColorRunner(), Run ? std::move(Run) : RunQtDialog);
}

std::vector<std::string> ParseOpenFilter(const std::string& Filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= lets a trailing bar yield a final empty part: "A|*.a|" splits into "A", "*.a" and "".
    while (start <= Filter.size()) {
        const std::size_t bar = Filter.find('|', start);
        const std::size_t end = bar == std::string::npos ? Filter.size() : bar;
        parts.push_back(Filter.substr(start, end - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::string> filters;
    // Takes description and patterns in pairs and drops a last part without a partner. An empty
    // Filter is one empty part and so gives no filters.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        std::size_t from = 0;
        const std::string& list = parts[i + 1];
        while (from <= list.size()) {
            const std::size_t semicolon = list.find(';', from);
            const std::size_t to = semicolon == std::string::npos ? list.size() : semicolon;
            std::string pattern = list.substr(from, to - from);
            // For a pattern of spaces only, npos makes this erase the whole string. The next line
            // then finds npos again, and npos + 1 wraps to 0, which is harmless on an empty
            // string.
            pattern.erase(0, pattern.find_first_not_of(' '));
            pattern.erase(pattern.find_last_not_of(' ') + 1);
            // "*.*" lists every file, those without a dot too.
            if (pattern == "*.*")
                pattern = "*";
            if (!pattern.empty())
                patterns += (patterns.empty() ? "" : " ") + pattern;
            if (semicolon == std::string::npos)
                break;
            from = semicolon + 1;
        }
        if (patterns.empty())
            patterns = "*";
        // "Sound|*.wav; *.mp3" ends up as "Sound (*.wav *.mp3)", and "Sound|" as "Sound (*)".
        filters.push_back(parts[i] + " (" + patterns + ")");
    }
    return filters;
}

TOpenDialog::TOpenDialog(TComponent* Owner) : TComponent(Owner) {}

TOpenDialog::Request TOpenDialog::MakeRequest() const {
    Request request;
    request.NameFilters = ParseOpenFilter(filter_);
    const int count = static_cast<int>(request.NameFilters.size());
    // An index outside the list falls back to 1, even when there are no filters at all, so the
    // runner must check for an empty list before using it.
    request.FilterIndex = (filterIndex_ >= 1 && filterIndex_ <= count) ? filterIndex_ : 1;
    request.FileMustExist = (options_ & ofFileMustExist) != 0;
    request.ForSaving = (options_ & ofOverwritePrompt) != 0;
    request.Title = title_.empty() ? "Open" : title_;

    if (!fileName_.empty()) {
        // Mapped before the test, because Qt judges only a native path as absolute.
        const QFileInfo file(QString::fromStdString(MapDosPath(fileName_)));
        if (file.isAbsolute()) {
            // A full path opens its own folder, whatever InitialDir says.
            request.Directory = file.absolutePath().toStdString();
            request.SelectedFile = file.fileName().toStdString();
            return request;
        }
        request.SelectedFile = file.filePath().toStdString();
    }
    // With no folder of its own the dialog opens where the user went last,
    // else in the home folder: the folder a program was started from is none
    // the user chose.
    if (!initialDir_.empty())
        request.Directory = MapDosPath(initialDir_);
    else if (!lastChosenFolder_.empty())
        request.Directory = lastChosenFolder_;
    else
        request.Directory = QDir::homePath().toStdString();
    return request;
}

bool TOpenDialog::Execute() {
    const Request request = MakeRequest();
    std::optional<Choice> choice;
    {
        const KeyboardReturn keyboard;
        choice = OpenRunner()(*this, request);
    }
    if (!choice)
        return false;
    fileName_ = choice->FileName;
    // A runner's 0 keeps the filter the dialog opened with. That is the corrected index from the
    // request: 9 with two filters becomes 1 after OK.
    filterIndex_ = choice->FilterIndex > 0 ? choice->FilterIndex : request.FilterIndex;
    // A runner may answer with a bare name; that leaves the remembered folder as it was.
    if (const QFileInfo chosen(QString::fromStdString(MapDosPath(fileName_))); chosen.isAbsolute())
        lastChosenFolder_ = chosen.absolutePath().toStdString();
    return true;
}

namespace {

// Qt's file list keeps the column widths it starts with, whatever the dialog's
// size: sizes and dates end in "…" in a dialog of any width. The size, type
// and date columns take what their text needs as the folder is read, and the
// name column the rest of the dialog's width.
void FitColumnsToDialog(QFileDialog& Dialog) {
    // Looked up by the object name Qt gives the list in its own dialog. If there is none, the
    // columns stay as they are.
    auto* list = Dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    // Without a section number this sets every column, so it must come before the line that makes
    // column 0 stretch. The last column's own stretching is off, or it would compete for the spare
    // width.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
}

} // namespace

std::optional<TOpenDialog::Choice> TOpenDialog::RunQtDialog(const TOpenDialog& Dialog,
                                                            const Request& Request) {
    QFileDialog dialog(DialogParent(&Dialog), QString::fromStdString(Request.Title),
                       QString::fromStdString(Request.Directory));
    dialog.setObjectName(QString::fromStdString(Dialog.Name().empty() ? "OpenDialog" : Dialog.Name()));
    // Qt's own dialog: the desktop's would record recently used files.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // "Wave files (*.wav) (*.WAV)" shows as "Wave files (*.wav)".
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(Request.ForSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ExistingFile refuses a typed name that does not exist; AnyFile accepts it, which saving
    // under a new name needs.
    dialog.setFileMode(Request.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters;
    for (const std::string& filter : Request.NameFilters)
        filters << QString::fromStdString(filter);
    // With no filters the index is still 1, and at(0) on an empty list would be out of range.
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.at(Request.FilterIndex - 1));
    }
    if (!Request.SelectedFile.empty())
        dialog.selectFile(QString::fromStdString(Request.SelectedFile));
    PrepareDialog(dialog);
    FitColumnsToDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    Choice choice{QFileInfo(chosen.first()).absoluteFilePath().toStdString(), 0};
    // With the details hidden Qt names the filter by its shown text.
    const QString selected = dialog.selectedNameFilter();
    for (int i = 0; i < filters.size(); ++i) {
        const QString& filter = filters.at(i);
        // Cutting at the last " (" removes only the pattern part: "Wave files (*.wav) (*.WAV)"
        // leaves "Wave files (*.wav)". If two filters show the same text, the first is reported;
        // if none matches, the index stays 0 and Execute keeps the opening filter.
        if (selected == filter || selected == filter.left(filter.lastIndexOf(QLatin1String(" (")))) {
            choice.FilterIndex = i + 1;
            break;
        }
    }
    return choice;
}

TOpenDialog::Runner TOpenDialog::SetRunner(Runner Run) {
    // Affects every open dialog run from now on but not the colour dialog, which has its own
    // runner. The caller must keep the returned one to be able to restore it.
    return std::exchange(OpenRunner(), Run ? std::move(Run) : RunQtDialog);
}
