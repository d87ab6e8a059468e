#pragma once

// The "My alarms" panel: the player's own alarms, soonest first, with their
// groups' switches, an editor, undo, and export and import of lists. It opens
// below the clock from the clock's menu, in the clock's colours, and reaches
// the clock and the alarms' store only through ClockForPanels. It is made the
// first time it is asked for.

#include "DockedPanel.h"
#include "OwnAlarmsTable.h"
#include "Vcl.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class OwnAlarmEditor;
class OwnAlarmsStore;
struct OwnAlarmsMerge;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QTimer;

// What an import or a paste did besides the alarms it added (" and 2
// groups; 1 was there already."), for the message that counts them.
std::string MergedRest(const OwnAlarmsMerge& merge, const std::string& saveError);

class OwnAlarmsPanel : public DockedPanel {
public:
    OwnAlarmsPanel(TComponent* Owner, ClockForPanels& Clock);
    QTableView* List;
    QListWidget* Groups;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DuplicateButton;
    QPushButton* DeleteButton;
    QPushButton* UndoButton;
    QPushButton* ImportButton;
    QPushButton* ExportButton;
    QLabel* Message;
    // Above the list: the filter by name and group, how many alarms it
    // shows, and the list copied and pasted as a line of text.
    QLineEdit* Find;
    QLabel* FoundCount;
    QPushButton* CopyButton;
    QPushButton* PasteButton;
    TOpenDialog* OpenDialog1;
    TOpenDialog* SaveDialog1;
    TOpenDialog* SoundDialog1;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormHide(TObject* Sender);
    // Below the clock (above it at a screen's bottom edge), at its left edge
    // unless the screen ends first: where the clock's drag keeps it.
    void FollowClock() override;
    // The list's greyed rows too.
    void ShowColours() override;

    // What the buttons and keys do.
    void AddAlarm();
    void EditSelected();
    void DuplicateSelected();
    void DeleteSelected();
    // Space: every selected alarm on, or off when all of them are on.
    void ToggleSelected();
    void Undo();
    void ImportFile();
    // Exports the whole list, one group's alarms, or the selected ones.
    void ExportAll();
    void ExportGroup(const std::string& Group);
    void ExportSelected();
    // The times left as they stand now (every second while the panel shows).
    void ShowTimeLeft();
    // Shows the alarms whose name or group holds every word of the text.
    void FilterBy(const QString& Text);
    // Puts alarms on the clipboard as one line of text: the selected ones
    // (the shown ones when none is), all shown, or one group's shown ones.
    void CopySelected();
    void CopyShown();
    void CopyGroup(const std::string& Group);
    // Imports such a line, or an exported list's JSON, from the clipboard.
    void PasteAlarms();
    // The alarms the filter shows, in list order: the whole list without one.
    OwnAlarmList ShownList() const;

    // The editor while it is open (it is modal to the panel), else null.
    OwnAlarmEditor* OpenEditor() const { return editor_; }
    // The selected alarms' Ids, in list order.
    std::vector<std::uint64_t> SelectedIds() const;
    // Selects these alarms (and makes the first current).
    void Select(const std::vector<std::uint64_t>& Ids);
    const OwnAlarmsTable& Table() const { return table_; }
    const OwnAlarmsByNextStart& Rows() const { return rows_; }

    // How long the message line keeps what it tells, unless the player moves
    // on first (another alarm chosen) or the panel closes.
    int MessageShownMs = 10000;

private:
    OwnAlarmsStore& Store() const { return clock_.OwnAlarms(); }
    OwnAlarmsMoment Moment() const;
    void FollowStore();
    void FillGroups();
    void Tell(const std::string& Text);
    void ClearMessage();
    // What a change did, and that the file does not hold it when its save failed.
    void TellDone(const std::string& Text);
    void PushUndo(const std::string& What, std::function<void()> Restore);
    void OpenEditorFor(const std::vector<std::uint64_t>& Ids);
    void EditorClosed(int Result);
    std::string AskSound(const std::string& Current);
    void ExportList(const OwnAlarmList& Alarms, const std::string& What);
    void FollowSelection();
    void BuildFindRow(QWidget* Content, QBoxLayout* Column);
    void CopyList(const OwnAlarmList& Alarms);
    void ShowFoundCount();

    struct UndoStep {
        std::string What;
        std::function<void()> Restore;
    };

    OwnAlarmsTable table_;
    OwnAlarmsByNextStart rows_;
    QTimer* secondTimer_ = nullptr;
    OwnAlarmEditor* editor_ = nullptr;
    std::vector<std::uint64_t> editing_; // the alarms the editor edits; none for a new one
    QPointer<QWidget> editorOpener_;     // the control the editor was opened from
    std::vector<UndoStep> undo_;
    bool fillingGroups_ = false;
    bool loadNoticeShown_ = false;
    QTimer* messageTimer_ = nullptr;
    // From a message told until the event loop is free again: the handler
    // that told it may still move the selection, which is no player's move.
    bool justTold_ = false;
};
