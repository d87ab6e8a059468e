// The "My alarms" panel's handlers: the list kept in step with the store,
// the editor, undo, the groups' switches, export and import.

#include "OwnAlarmsPanel.h"

#include "Translation.h"

#include "LocalClock.h"
#include "LocalTime.h"
#include "OwnAlarmEditor.h"
#include "OwnAlarmsFile.h"
#include "OwnAlarmsStore.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

namespace {

// Only marked for translation here. ImportFile and ExportList pass it through translate when they
// use it, so it follows the language in force then.
constexpr const char* ListFilter =
    QT_TRANSLATE_NOOP("MyAlarms", "Alarm lists (*.json)|*.json|All files (*.*)|*.*");
// How many steps PushUndo keeps: the 51st pushes out the oldest.
constexpr std::size_t UndoDepth = 50;

// A copy's name: the original's with " (copy)", cut to fit an alarm's name.
std::string CopyName(const std::string& name) {
    // The suffix is translated, so its length varies with the language and the room for the name
    // is worked out from it. The English one takes 7 characters.
    const QString suffix = QCoreApplication::translate("MyAlarms", " (copy)");
    // Cut as whole code points, so that a character outside the basic plane, such as an emoji, is
    // never split in half.
    QList<uint> characters = QString::fromStdString(name).toUcs4();
    const auto room = static_cast<qsizetype>(MaxOwnAlarmNameLength) - suffix.size();
    if (characters.size() > room)
        characters.resize(room);
    return (QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size()) +
            suffix)
        .toStdString();
}

// What Undo does next, in its button's tooltip.
QString UndoTooltip(const std::string& what) {
    // The step's words may hold an alarm's name as the player typed it, hence the pass through
    // PlainTooltip.
    return PlainTooltip(QString::fromStdString(FillIn(translate("MyAlarms", "Undo: %1 (Ctrl+Z)"), {what})));
}

} // namespace

// Gives the tail of a sentence begun by the caller, such as "Imported 3 alarms", and is shared by
// file import and paste. With 1 group added and 2 alarms known already it adds " and 1 group; 2
// were there already."; with nothing to tell it adds just the full stop.
std::string MergedRest(const OwnAlarmsMerge& merge, const std::string& saveError) {
    std::string told;
    const std::int64_t groups = merge.GroupsAdded;
    if (groups > 0)
        told += translate("MyAlarms", " and %n group(s)", nullptr, groups);
    // English's "was" and "were" are two sources: either one's translation
    // holds every plural form of a language.
    const std::int64_t there = merge.AlarmsAlreadyThere;
    if (there == 1)
        told += translate("MyAlarms", "; %n was there already", nullptr, there);
    else if (there > 1)
        told += translate("MyAlarms", "; %n were there already", nullptr, there);
    // A save error is mentioned only when the merge added something; otherwise it would be blamed
    // on a merge that changed nothing.
    if (merge.AlarmsAdded + merge.GroupsAdded > 0 && !saveError.empty())
        told += FillIn(translate("MyAlarms", ", but not saved: %1"), {saveError});
    return told + ".";
}

void OwnAlarmsPanel::FormCreate(TObject* /*Sender*/) {
    FollowClock();
    // Opened before the clock has read the list: read it now.
    if (!Store().Loaded())
        Store().Load();
    // Connected after the load, so the first filling is done once, by the calls below. List is the
    // context object, so the connection ends with it. FillGroups reads the table's list and
    // therefore comes after ShowList.
    QObject::connect(&Store(), &OwnAlarmsStore::Changed, List, [this] { FollowStore(); });
    table_.ShowList(Store().List(), Moment());
    FillGroups();
    FollowSelection();
}

void OwnAlarmsPanel::FormShow(TObject* /*Sender*/) {
    FollowClock();
    // The colours, the 12-hour form and the adjustment may have changed on
    // the options panel since the last show.
    ShowColours();
    // Renewed at once, as the timer started next only fires after its first interval.
    ShowTimeLeft();
    secondTimer_->start();
    // The notice about loading is told at the first show and not repeated each time the panel
    // opens again.
    if (!loadNoticeShown_ && !Store().LoadNotice().empty()) {
        Tell(Store().LoadNotice());
        loadNoticeShown_ = true;
    }
    List->setFocus();
    // The keyboard starts on the soonest alarm, selected.
    if (List->selectionModel()->selectedRows().isEmpty() && rows_.rowCount() > 0)
        List->selectionModel()->setCurrentIndex(rows_.index(0, OwnAlarmsTable::NameColumn),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
}

// An editor still open is cancelled: reject emits finished, EditorClosed then clears editor_, and
// the edits are dropped.
void OwnAlarmsPanel::FormHide(TObject* /*Sender*/) {
    secondTimer_->stop();
    ClearMessage();
    if (editor_)
        editor_->reject();
}

// Gathers the local time and the clock's present settings anew at each call, so that one drawing
// of the table uses a single time throughout.
OwnAlarmsMoment OwnAlarmsPanel::Moment() const {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    OwnAlarmsMoment moment;
    moment.Now = EpochOfLocalTime(now);
    moment.Clock = LocalTimeOfDayAt;
    moment.Settings = clock_.LiveTimeSettings();
    moment.TwelveHour = clock_.TwelveHourDisplay();
    return moment;
}

// Hands the table a new moment only; the rows, and with them the selection, are not rebuilt as in
// FollowStore.
void OwnAlarmsPanel::ShowTimeLeft() {
    table_.ShowMoment(Moment());
}

// The top is set first because the search for the screen below uses Top().
void OwnAlarmsPanel::FollowClock() {
    SetTop(clock_.PanelTop(Height()));
    // Wider than the clock: near a screen's right edge it moves left to stay
    // on the screen.
    int left = clock_.PanelLeft();
    if (const QScreen* screen = QGuiApplication::screenAt(QPoint(left, Top()))) {
        const QRect area = screen->availableGeometry();
        // QRect's right() is the last pixel inside, hence the + 1. On an area from 0 to 1919, a
        // panel 600 wide may start at 1320 at most, so a wanted 1500 becomes 1320. The outer max
        // puts the left edge first when the panel is wider than the screen.
        left = std::max(area.left(), std::min(left, area.right() + 1 - Width()));
    }
    SetLeft(left);
}

void OwnAlarmsPanel::ShowColours() {
    DockedPanel::ShowColours();
    const QPalette palette = ClockColours();
    // A switched-off alarm reads as a disabled control would.
    table_.SetTextColors(palette.color(QPalette::Active, QPalette::Text),
                         palette.color(QPalette::Disabled, QPalette::Text));
}

// Runs at each change the store reports. Selection and current row are remembered by id, because
// row numbers may mean other alarms after ShowList. An id of 0 stands for no current row.
void OwnAlarmsPanel::FollowStore() {
    const std::vector<std::uint64_t> selected = SelectedIds();
    const QModelIndex current = List->currentIndex();
    const std::uint64_t currentId =
        current.isValid() ? current.data(OwnAlarmsTable::IdRole).toULongLong() : 0;
    table_.ShowList(Store().List(), Moment());
    Select(selected);
    // Select has made its first alarm the current one, so the former current row is set again
    // afterwards, with NoUpdate to leave the selection as it is.
    if (const std::optional<int> row = table_.RowOf(currentId)) {
        const QModelIndex at = rows_.mapFromSource(table_.index(*row, OwnAlarmsTable::NameColumn));
        List->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    }
    FillGroups();
    if (!Store().SaveError().empty())
        Tell(FillIn(translate("MyAlarms", "The alarms could not be saved: %1"), {Store().SaveError()}));
}

void OwnAlarmsPanel::FillGroups() {
    // Setting texts and check states below emits the list widget's change signal. The flag is up
    // meanwhile, to tell these changes from the player's own clicks.
    fillingGroups_ = true;
    const std::vector<OwnAlarmGroup>& groups = table_.List().Groups;
    // The same groups are updated in place: the item switched may be the
    // one whose change is being reported.
    bool sameGroups = Groups->count() == static_cast<int>(groups.size());
    for (int row = 0; sameGroups && row < Groups->count(); ++row)
        sameGroups = Groups->item(row)->data(Qt::UserRole).toString().toStdString() ==
                     groups[static_cast<std::size_t>(row)].Name;
    if (!sameGroups)
        Groups->clear();
    // Every group's alarms counted in one walk through the list.
    std::unordered_map<std::string_view, int> counts;
    for (const OwnAlarm& alarm : table_.List().Alarms)
        ++counts[alarm.Group];
    for (std::size_t row = 0; row < groups.size(); ++row) {
        const OwnAlarmGroup& group = groups[row];
        const auto counted = counts.find(group.Name);
        const int count = counted == counts.end() ? 0 : counted->second;
        // An item made with the list widget as its parent appends itself, so new items come out in
        // the order of the groups.
        QListWidgetItem* item =
            sameGroups ? Groups->item(static_cast<int>(row)) : new QListWidgetItem(Groups);
        item->setText(QStringLiteral("%1 (%2)").arg(QString::fromStdString(group.Name)).arg(count));
        // The plain name is kept beside the text, which also carries the count, as in "Dungeons
        // (4)"; the comparison above reads it from here.
        item->setData(Qt::UserRole, QString::fromStdString(group.Name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(group.On ? Qt::Checked : Qt::Unchecked);
    }
    fillingGroups_ = false;
}

// All three actions work on one alarm or several, so any selection enables them.
void OwnAlarmsPanel::FollowSelection() {
    const std::size_t count = SelectedIds().size();
    EditButton->setEnabled(count > 0);
    DuplicateButton->setEnabled(count > 0);
    DeleteButton->setEnabled(count > 0);
}

// Gives the ids in the order of the unfiltered, unsorted table, whatever the view's sorting or the
// order of the clicks: rows chosen as 5, 2, 9 come out as 2, 5, 9. DuplicateSelected and
// DeleteSelected count on this when they work out places.
std::vector<std::uint64_t> OwnAlarmsPanel::SelectedIds() const {
    std::vector<std::pair<int, std::uint64_t>> rows;
    for (const QModelIndex& index : List->selectionModel()->selectedRows()) {
        const QModelIndex source = rows_.mapToSource(index);
        rows.emplace_back(source.row(), table_.AlarmAt(source.row()).Id);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::uint64_t> ids;
    for (const auto& row : rows)
        ids.push_back(row.second);
    return ids;
}

// Replaces the selection with these alarms and scrolls to the first of them in the order given.
// Ids no longer in the table and alarms the filter hides are passed over; if none is left, the
// selection ends up empty.
void OwnAlarmsPanel::Select(const std::vector<std::uint64_t>& Ids) {
    std::vector<int> shown;
    QModelIndex first;
    for (std::uint64_t id : Ids) {
        const std::optional<int> row = table_.RowOf(id);
        if (!row)
            continue;
        const QModelIndex at = rows_.mapFromSource(table_.index(*row, OwnAlarmsTable::NameColumn));
        // Hidden by the filter: nothing to select.
        if (!at.isValid())
            continue;
        if (!first.isValid())
            first = at;
        shown.push_back(at.row());
    }
    // Rows side by side in the view are chosen as one stretch: a choice of
    // many single rows would make every later question about it (a row
    // drawn, the rows chosen) walk all of them.
    std::sort(shown.begin(), shown.end());
    QItemSelection selection;
    // Shown rows 2, 3, 4 and 8 become two stretches, 2 to 4 and 8 alone. The comparison with <=
    // also takes in a row given twice.
    for (std::size_t from = 0; from < shown.size();) {
        std::size_t to = from + 1;
        while (to < shown.size() && shown[to] <= shown[to - 1] + 1)
            ++to;
        selection.select(rows_.index(shown[from], 0),
                         rows_.index(shown[to - 1], OwnAlarmsTable::ColumnCount - 1));
        from = to;
    }
    List->selectionModel()->select(selection,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves only the keyboard's place; any other flag could undo the selection just made.
    if (first.isValid()) {
        List->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        List->scrollTo(first);
    }
    FollowSelection();
}

// Starting the timer again gives each new message its full time, even when it replaces another.
// justTold_ stays true until control returns to the event loop, so it marks a message told by the
// event now being handled.
void OwnAlarmsPanel::Tell(const std::string& Text) {
    Message->setText(QString::fromStdString(Text));
    messageTimer_->start(MessageShownMs);
    justTold_ = true;
    QTimer::singleShot(0, Message, [this] { justTold_ = false; });
}

void OwnAlarmsPanel::ClearMessage() {
    messageTimer_->stop();
    Message->clear();
}

// For changes already made in memory: the outcome is told and a failed save is added to it. A
// plain Tell would cover the save error that FollowStore may have shown.
void OwnAlarmsPanel::TellDone(const std::string& Text) {
    if (Store().SaveError().empty())
        return Tell(Text);
    Tell(FillIn(translate("MyAlarms", "%1 Not saved: %2."), {Text, Store().SaveError()}));
}

// Called once the change has succeeded. Restore runs much later, so it must hold copies of all it
// needs and no references to the caller's locals.
void OwnAlarmsPanel::PushUndo(const std::string& What, std::function<void()> Restore) {
    undo_.push_back({What, std::move(Restore)});
    if (undo_.size() > UndoDepth)
        undo_.erase(undo_.begin());
    UndoButton->setEnabled(true);
    UndoButton->setToolTip(UndoTooltip(What));
}

void OwnAlarmsPanel::Undo() {
    if (undo_.empty())
        return;
    // Taken off the stack before it runs, because Restore changes the store and the panel's
    // handlers run in answer. The result is told after that, so their messages do not cover it.
    UndoStep step = std::move(undo_.back());
    undo_.pop_back();
    step.Restore();
    TellDone(FillIn(translate("MyAlarms", "Undone: %1."), {step.What}));
    UndoButton->setEnabled(!undo_.empty());
    UndoButton->setToolTip(undo_.empty() ? QCoreApplication::translate("MyAlarms", "Nothing to undo")
                                         : UndoTooltip(undo_.back().What));
}

void OwnAlarmsPanel::AddAlarm() {
    OpenEditorFor({});
}

void OwnAlarmsPanel::EditSelected() {
    const std::vector<std::uint64_t> ids = SelectedIds();
    if (!ids.empty())
        OpenEditorFor(ids);
}

// No ids means a new alarm, one id the whole alarm, several the shared fields only. While an
// editor is open a further request is ignored, so editor_ and editing_ always belong together.
void OwnAlarmsPanel::OpenEditorFor(const std::vector<std::uint64_t>& Ids) {
    if (editor_)
        return;
    std::vector<std::string> groups;
    for (const OwnAlarmGroup& group : Store().List().Groups)
        groups.push_back(group.Name);
    editor_ = new OwnAlarmEditor(Widget(), groups, clock_.TwelveHourDisplay(),
                                 [this](const std::string& current) { return AskSound(current); });
    // The dialog deletes itself after closing, but the deletion waits for the event loop, so
    // EditorClosed can still read the fields.
    editor_->setAttribute(Qt::WA_DeleteOnClose);
    // Kept for EditorClosed, which applies the result to these alarms even if the selection has
    // changed since.
    editing_ = Ids;
    // The keyboard goes back there when the editor closes.
    editorOpener_ = QApplication::focusWidget() && QApplication::focusWidget()->window() == Widget()
                        ? QApplication::focusWidget()
                        : static_cast<QWidget*>(List);
    if (Ids.empty()) {
        editor_->EditOne(Store().NewAlarmDefaults());
    } else if (Ids.size() == 1) {
        editor_->EditOne(*Store().Find(Ids.front()));
    } else {
        std::vector<OwnAlarm> alarms;
        for (std::uint64_t id : Ids)
            alarms.push_back(*Store().Find(id));
        editor_->EditMany(alarms);
    }
    QObject::connect(editor_, &QDialog::finished, List, [this](int result) { EditorClosed(result); });
    // Above the clock and its strip, and clear of them.
    PrepareDialog(*editor_);
    // open returns at once and the panel's own code goes on; the answer arrives through finished,
    // connected above.
    editor_->open();
    editor_->activateWindow();
}

// editor_ and editing_ are cleared before anything else, so that a new editor can be opened
// whatever way this one ended. The keyboard goes back to the widget it came from, or to the list
// if that widget is gone.
void OwnAlarmsPanel::EditorClosed(int Result) {
    OwnAlarmEditor* editor = editor_;
    editor_ = nullptr;
    const std::vector<std::uint64_t> ids = std::move(editing_);
    editing_.clear();
    GiveKeyboardTo(editorOpener_ ? editorOpener_.data() : List);
    if (Result != QDialog::Accepted || !editor)
        return;

    if (ids.empty()) {
        // Add gives the new alarm's id, or 0 when the store did not take it.
        const std::uint64_t id = Store().Add(editor->Result());
        if (!id)
            return Tell(translate("MyAlarms", "The alarm was not added"));
        PushUndo(FillIn(translate("MyAlarms", "Add \"%1\""), {Store().Find(id)->Name}),
                 [this, id] { Store().Remove({id}); });
        Select({id});
        // Select passes over hidden rows, so an empty selection here means that the filter does
        // not show the new alarm.
        if (SelectedIds().empty())
            Tell(FillIn(translate("MyAlarms", "Added \"%1\"; the filter hides it."),
                        {Store().Find(id)->Name}));
        return;
    }
    // The alarms as they were, copied before the change, since undo puts each of them back whole.
    std::map<std::uint64_t, OwnAlarm> before;
    for (std::uint64_t id : ids)
        before[id] = *Store().Find(id);
    const bool changed = ids.size() == 1 ? Store().Change(ids.front(), editor->Result())
                                         : Store().ChangeMany(ids, editor->ChangeForEach());
    // Without a change no undo step is pushed, so Undo never offers to take back an edit that did
    // not happen.
    if (!changed)
        return Tell(translate("MyAlarms", "Nothing was changed: the values do not suit every alarm chosen"));
    const std::size_t edited = ids.size();
    PushUndo(edited == 1 ? FillIn(translate("MyAlarms", "Edit \"%1\""), {before.begin()->second.Name})
                         : translate("MyAlarms", "Edit %n alarm(s)", nullptr, edited),
             [this, ids, before] {
                 // The id is read before the assignment overwrites the alarm, as it is the key to
                 // that alarm's former values.
                 Store().ChangeMany(ids, [&before](OwnAlarm& alarm) {
                     const std::uint64_t id = alarm.Id;
                     alarm = before.at(id);
                     alarm.Id = id;
                 });
             });
    Select(ids);
}

void OwnAlarmsPanel::DuplicateSelected() {
    const std::vector<std::uint64_t> ids = SelectedIds();
    if (ids.empty())
        return;
    std::vector<std::uint64_t> copies;
    // Each copy goes right after its original; from the end, so that the
    // places found stay true.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        // Looked up anew for each id. With alarms at 2 and 5, the copy of 5 goes to 6 first and
        // that of 2 then to 3; the other way round, the first copy would push the second original
        // down.
        const std::optional<int> row = table_.RowOf(*id);
        if (!row)
            continue;
        OwnAlarm copy = *Store().Find(*id);
        copy.Name = CopyName(copy.Name);
        // The copy must not go in under its original's id; Add gives it one of its own.
        copy.Id = 0;
        if (const std::uint64_t added = Store().Add(copy, static_cast<std::size_t>(*row) + 1))
            copies.push_back(added);
    }
    if (copies.empty())
        return;
    const std::size_t copied = copies.size();
    PushUndo(translate("MyAlarms", "Duplicate %n alarm(s)", nullptr, copied),
             [this, copies] { Store().Remove(copies); });
    Select(copies);
}

void OwnAlarmsPanel::DeleteSelected() {
    const std::vector<std::uint64_t> ids = SelectedIds();
    if (ids.empty())
        return;
    // Where each one stood, to put it back there.
    std::vector<std::pair<std::size_t, OwnAlarm>> removed;
    // Gathered before the removal, as afterwards neither the rows nor the alarms can be found. The
    // ids come in table order, so the places are ascending, which the undo below needs.
    for (std::uint64_t id : ids)
        if (const std::optional<int> row = table_.RowOf(id))
            removed.emplace_back(static_cast<std::size_t>(*row), *Store().Find(id));
    // The keyboard keeps its place in the list.
    const int currentRow = List->currentIndex().isValid() ? List->currentIndex().row() : 0;
    if (Store().Remove(ids) == 0)
        return;
    const std::size_t deleted = removed.size();
    const std::string& firstName = removed.front().second.Name;
    PushUndo(deleted == 1 ? FillIn(translate("MyAlarms", "Delete \"%1\""), {firstName})
                          : translate("MyAlarms", "Delete %n alarm(s)", nullptr, deleted),
             [this, removed] {
                 std::vector<std::uint64_t> back;
                 // Put back from the lowest place up, so that each place is right when its turn
                 // comes: for alarms from 2 and 5, the one at 2 has to be back before 5 means the
                 // old spot again. The ids Add returns are collected for the selection.
                 for (const auto& [position, alarm] : removed) {
                     OwnAlarm again = alarm;
                     again.Id = 0;
                     if (const std::uint64_t id = Store().Add(again, position))
                         back.push_back(id);
                 }
                 Select(back);
             });
    TellDone(deleted == 1
                 ? FillIn(translate("MyAlarms", "Deleted \"%1\". Undo (Ctrl+Z) brings it back."), {firstName})
                 : translate("MyAlarms", "Deleted %n alarm(s). Undo (Ctrl+Z) brings them back.", nullptr,
                             deleted));
    if (const int rows = rows_.rowCount(); rows > 0) {
        // Selects the alarm that moved up into the freed place, or the last one: with the current
        // row 9 of 10 deleted, 9 rows remain and the choice falls on row 8.
        const QModelIndex at = rows_.index(std::min(currentRow, rows - 1), OwnAlarmsTable::NameColumn);
        List->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    }
}

void OwnAlarmsPanel::ToggleSelected() {
    const std::vector<std::uint64_t> ids = SelectedIds();
    if (ids.empty())
        return;
    // Each alarm's own switch is kept, because a mixed choice becomes uniform and undo has to
    // bring the mixture back.
    std::map<std::uint64_t, bool> before;
    for (std::uint64_t id : ids)
        before[id] = Store().Find(id)->On;
    // Switches off only when all the chosen alarms are on. On, off, on makes all three on; a
    // second press then switches all three off.
    const bool allOn =
        std::all_of(before.begin(), before.end(), [](const auto& each) { return each.second; });
    if (!Store().ChangeMany(ids, [allOn](OwnAlarm& alarm) { alarm.On = !allOn; }))
        return;
    const std::size_t switched = ids.size();
    PushUndo(allOn ? translate("MyAlarms", "Switch off %n alarm(s)", nullptr, switched)
                   : translate("MyAlarms", "Switch on %n alarm(s)", nullptr, switched),
             [this, ids, before] {
                 Store().ChangeMany(ids, [&before](OwnAlarm& alarm) { alarm.On = before.at(alarm.Id); });
             });
}

// Passed to the editor as its way to choose a sound. A cancelled dialog gives an empty text, which
// the editor takes as no choice.
std::string OwnAlarmsPanel::AskSound(const std::string& Current) {
    // The alarm's sound opens its own folder; without one the dialog opens
    // where the last sound was chosen (a dialog of its own, so that the
    // lists imported and exported do not move it).
    SoundDialog1->SetFileName(Current);
    SoundDialog1->SetFilter(translate("MyAlarms", "Wave files (*.wav)|*.WAV|All files (*.*)|*.*"));
    SoundDialog1->SetTitle(translate("MyAlarms", "Alarm sound"));
    // Added to the options the dialog already has, not put in their place.
    SoundDialog1->SetOptions(SoundDialog1->Options() | ofHideReadOnly | ofFileMustExist | ofEnableSizing);
    return SoundDialog1->Execute() ? SoundDialog1->FileName() : std::string();
}

void OwnAlarmsPanel::ImportFile() {
    OpenDialog1->SetFileName("");
    OpenDialog1->SetFilter(translate("MyAlarms", ListFilter));
    OpenDialog1->SetTitle(translate("MyAlarms", "Import alarms"));
    OpenDialog1->SetOptions(OpenDialog1->Options() | ofFileMustExist);
    if (!OpenDialog1->Execute())
        return;
    // The whole file is read before the store is touched, so one that cannot be read leaves the
    // list as it was.
    const ParsedOwnAlarms read = ReadOwnAlarmsImport(OpenDialog1->FileName());
    if (!read.List)
        return Tell(FillIn(translate("MyAlarms", "Nothing was imported: %1"), {read.Error}));
    const OwnAlarmsMerge merge = Store().Import(*read.List);
    const std::int64_t added = merge.AlarmsAdded;
    std::string told = translate("MyAlarms", "Imported %n alarm(s)", nullptr, added);
    told += MergedRest(merge, Store().SaveError());
    if (!merge.MissingSounds.empty()) {
        std::string files;
        for (std::size_t at = 0; at < merge.MissingSounds.size(); ++at) {
            const std::string& path = merge.MissingSounds[at];
            // Only the file's name is told, without its folders, for either kind of slash:
            // "C:\Sounds\bell.wav" gives "bell.wav". Without a slash find_last_of gives npos, and
            // adding 1 wraps it to 0, so the whole text is kept.
            files += (at == 0 ? "" : ", ") + path.substr(path.find_last_of("/\\") + 1);
        }
        told += FillIn(
            merge.MissingSounds.size() == 1
                ? translate("MyAlarms", " Sound file missing: %1 (the desktop's alarm sound plays until it "
                                        "is put there).")
                : translate("MyAlarms", " Sound files missing: %1 (the desktop's alarm sound plays until "
                                        "they are put there)."),
            {files});
    }
    Tell(told);
}

// A filtered list exports what it shows.
void OwnAlarmsPanel::ExportAll() {
    ExportList(ShownList(), "alarms");
}

// The group's name serves twice, to pick the alarms and as the file name offered. The alarms come
// from the shown list, so a filter narrows them too.
void OwnAlarmsPanel::ExportGroup(const std::string& Group) {
    ExportList(OwnAlarmsOfGroup(ShownList(), Group), Group);
}

void OwnAlarmsPanel::ExportSelected() {
    ExportList(ChosenOwnAlarms(Store().List(), SelectedIds()), "chosen alarms");
}

void OwnAlarmsPanel::ExportList(const OwnAlarmList& Alarms, const std::string& What) {
    // A group's name offered as the file's: a slash would make it a folder.
    std::string offered = What;
    // A group called "Raid/PvP" is offered as "Raid-PvP.json".
    std::replace(offered.begin(), offered.end(), '/', '-');
    SaveDialog1->SetFileName(offered + ".json");
    SaveDialog1->SetFilter(translate("MyAlarms", ListFilter));
    SaveDialog1->SetTitle(translate("MyAlarms", "Export alarms"));
    // The file to write need not exist yet, so that demand is taken out; an existing one is asked
    // about before it is replaced.
    SaveDialog1->SetOptions((SaveDialog1->Options() & ~ofFileMustExist) | ofOverwritePrompt);
    if (!SaveDialog1->Execute())
        return;
    std::string path = SaveDialog1->FileName();
    const std::size_t name = path.rfind('/');
    // The dot is looked for only after the last slash, so a folder's dot does not count:
    // "my.lists/alarms" becomes "my.lists/alarms.json", while "alarms.txt" keeps the ending the
    // player typed.
    if (path.find('.', name == std::string::npos ? 0 : name) == std::string::npos)
        path += ".json";
    // An empty text means the file was written; anything else is the reason why not, and is told
    // as it is.
    const std::string error = WriteOwnAlarmsFile(path, Alarms);
    if (!error.empty())
        return Tell(FillIn(translate("MyAlarms", "Not exported: %1"), {error}));
    const std::size_t exported = Alarms.Alarms.size();
    Tell(FillIn(translate("MyAlarms", "Exported %n alarm(s) to %1", nullptr, exported), {path}));
}
