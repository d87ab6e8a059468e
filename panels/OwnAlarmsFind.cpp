// The "My alarms" panel's find row: a filter by name and group above the
// list, sorting by a click on a column's header, and the list copied and
// pasted as one line of text (Copy and Paste, Ctrl+C and Ctrl+V in the list)
// for players who share lists in a chat.

#include "OwnAlarmsPanel.h"

#include "Translation.h"

#include "OwnAlarmsLine.h"
#include "OwnAlarmsStore.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>

namespace {

// Ctrl+C and Ctrl+V in the list copy and paste alarms, not a cell's text.
class ListClipboardKeys : public QObject {
public:
    // QObject's parent owns the filter, so it is deleted with the list it watches. The panel is
    // only referred to and has to stay alive as long as keys can arrive.
    ListClipboardKeys(QObject* parent, OwnAlarmsPanel& panel) : QObject(parent), panel_(panel) {}

protected:
    // Returning true ends the event here, so the table view never runs its own handling of the
    // key. Every other key goes on to the list as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // matches compares with each key binding the platform has for Copy, not with Ctrl+C
            // alone.
            if (key->matches(QKeySequence::Copy)) {
                panel_.CopySelected();
                return true;
            }
            if (key->matches(QKeySequence::Paste)) {
                panel_.PasteAlarms();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    OwnAlarmsPanel& panel_;
};

// In the find field, Escape empties it before it closes the panel; the
// arrow down and Enter go on to the list.
class FindKeys : public QObject {
public:
    // The field is the filter's parent, so the two are deleted together; the list is only
    // borrowed.
    FindKeys(QLineEdit* find, QTableView* list) : QObject(find), find_(find), list_(list) {}

protected:
    // Qt first offers a key as a ShortcutOverride and, if that is accepted, sends it as a KeyPress
    // instead of running a shortcut. Both kinds have to be watched: the first to claim Escape, the
    // second to act on it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // With the field already empty, or with a modifier held, Escape is left alone and does
        // what it does elsewhere in the panel. A first Escape therefore empties the search and a
        // second one reaches the panel.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && !find_->text().isEmpty()) {
            // Taken from the panel's Escape, which would close it.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            // Clearing emits textChanged, which runs FilterBy and brings the hidden alarms back.
            find_->clear();
            return true;
        }
        // Only the KeyPress moves the keyboard; the ShortcutOverride sent before it falls through,
        // or the move would be made too early.
        if (event->type() == QEvent::KeyPress &&
            (key->key() == Qt::Key_Down || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // A current row the list already has is kept. Without one the first row as now sorted
            // and filtered is chosen; with no rows the list only gets the focus.
            list_->setFocus();
            if (!list_->currentIndex().isValid() && list_->model()->rowCount() > 0)
                list_->selectionModel()->setCurrentIndex(list_->model()->index(0, OwnAlarmsTable::NameColumn),
                                                         QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* find_;
    QTableView* list_;
};

} // namespace

// List and AddButton must exist before this is called, as the tab order and the key filters below
// use them. The row goes in at place 0 of Column, above whatever the column already holds.
void OwnAlarmsPanel::BuildFindRow(QWidget* Content, QBoxLayout* Column) {
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    Find = new QLineEdit(Content);
    Find->setObjectName(QStringLiteral("Find"));
    Find->setPlaceholderText(QCoreApplication::translate("MyAlarms", "Find by name or group (Ctrl+F)"));
    Find->setToolTip(QCoreApplication::translate(
        "MyAlarms", "Shows the alarms whose name or group holds every word typed; Escape "
                    "empties it"));
    // Has to come before the loop below: the tool button it names is only made when the clear
    // button is enabled.
    Find->setClearButtonEnabled(true);
    Find->setAccessibleName(QCoreApplication::translate("OwnAlarmsPanel", "Find alarms"));
    // The field's own clear button, named as every control of the panel is.
    for (QToolButton* part : Find->findChildren<QToolButton*>()) {
        part->setObjectName(QStringLiteral("FindClearButton"));
        part->setAccessibleName(QCoreApplication::translate("OwnAlarmsPanel", "Empty the search"));
    }
    FoundCount = new QLabel(Content);
    FoundCount->setObjectName(QStringLiteral("FoundCount"));
    FoundCount->setAccessibleDescription(
        QCoreApplication::translate("OwnAlarmsPanel", "How many alarms the search finds"));
    CopyButton = new QPushButton(QCoreApplication::translate("MyAlarms", "&Copy"), Content);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setToolTip(QCoreApplication::translate(
        "MyAlarms", "Copy alarms as one line of text to paste into a chat (Ctrl+C "
                    "copies the selected ones)"));
    // In a dialog an auto-default button can be pressed by Enter typed in another field, such as
    // the find field.
    CopyButton->setAutoDefault(false);
    PasteButton = new QPushButton(QCoreApplication::translate("MyAlarms", "&Paste"), Content);
    PasteButton->setObjectName(QStringLiteral("PasteButton"));
    PasteButton->setToolTip(
        QCoreApplication::translate("MyAlarms", "Add the alarms of a line or a list copied to the clipboard; "
                                                "nothing is removed (Ctrl+V)"));
    PasteButton->setAutoDefault(false);
    // The stretch of 1 gives the field all the spare width; the count and the buttons keep their
    // own size.
    row->addWidget(Find, 1);
    row->addWidget(FoundCount);
    row->addWidget(CopyButton);
    row->addWidget(PasteButton);
    Column->insertLayout(0, row);
    // In the order they are seen: the find row, then the list and the
    // buttons below it.
    QWidget::setTabOrder(Find, CopyButton);
    QWidget::setTabOrder(CopyButton, PasteButton);
    QWidget::setTabOrder(PasteButton, List);
    QWidget::setTabOrder(List, AddButton);

    // Runs for every change of the text, be it typed, cleared with the button or emptied by
    // Escape.
    QObject::connect(Find, &QLineEdit::textChanged, [this](const QString& text) { FilterBy(text); });
    Find->installEventFilter(new FindKeys(Find, List));
    List->installEventFilter(new ListClipboardKeys(List, *this));
    QObject::connect(PasteButton, &QPushButton::clicked, [this] { PasteAlarms(); });
    // Filled as it opens, as the export's menu is.
    auto* copyMenu = new QMenu(CopyButton);
    copyMenu->setObjectName(QStringLiteral("CopyMenu"));
    CopyButton->setMenu(copyMenu);
    QObject::connect(copyMenu, &QMenu::aboutToShow, [this, copyMenu] {
        // The entries of the last opening go first, or they would pile up with each opening.
        copyMenu->clear();
        QAction* selected = copyMenu->addAction(
            QCoreApplication::translate("MyAlarms", "The selected alarms"), [this] { CopySelected(); });
        // Disabled without a selection, because CopySelected would then copy the shown alarms,
        // which is not what the entry says.
        selected->setEnabled(!SelectedIds().empty());
        // The wording follows what ShownList will give: with 5 rows left by a filter it reads "The
        // 5 shown alarms", without a filter "The whole list".
        copyMenu->addAction(
            rows_.Filtered()
                ? QCoreApplication::translate("MyAlarms", "The %1 shown alarms").arg(rows_.rowCount())
                : QCoreApplication::translate("MyAlarms", "The whole list"),
            [this] { CopyShown(); });
        for (const OwnAlarmGroup& group : table_.List().Groups) {
            // A copy, not a reference: the entry is chosen later, when the list of groups may have
            // changed.
            const std::string name = group.Name;
            // A menu takes a single & as the mark of an access key, so "R&D" is passed as "R&&D"
            // to be shown as "R&D". CopyGroup still gets the plain name.
            const QString shown =
                QString::fromStdString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
            copyMenu->addAction(QCoreApplication::translate("MyAlarms", "Group \"%1\"").arg(shown),
                                [this, name] { CopyGroup(name); });
        }
    });

    // A click on a header sorts by its column, a second one the other way;
    // each start begins soonest first.
    QHeaderView* header = List->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Set before sorting is enabled, as setSortingEnabled(true) sorts at once by the column and
    // order the indicator shows.
    header->setSortIndicator(OwnAlarmsTable::LeftColumn, Qt::AscendingOrder);
    List->setSortingEnabled(true);

    // The count must also follow changes that come from the store, not only typing, so it is
    // renewed whenever the filtered rows change. Find as the context object ends these connections
    // with the field.
    const auto count = [this] { ShowFoundCount(); };
    QObject::connect(&rows_, &QAbstractItemModel::modelReset, Find, count);
    QObject::connect(&rows_, &QAbstractItemModel::layoutChanged, Find, count);
    QObject::connect(&rows_, &QAbstractItemModel::rowsInserted, Find, count);
    QObject::connect(&rows_, &QAbstractItemModel::rowsRemoved, Find, count);

    // A window shortcut works wherever the keyboard is inside the panel's window. The old text is
    // selected, so that typing replaces it.
    auto* findKey = new QShortcut(QKeySequence::Find, Widget());
    findKey->setContext(Qt::WindowShortcut);
    QObject::connect(findKey, &QShortcut::activated, [this] {
        Find->setFocus(Qt::ShortcutFocusReason);
        Find->selectAll();
    });
}

// The count is renewed here as well as by the model's signals: a text that every alarm matches
// need not move any row, yet the label has to go from blank to, say, "12 of 12".
void OwnAlarmsPanel::FilterBy(const QString& Text) {
    rows_.SetFilterText(Text);
    ShowFoundCount();
}

// The first number counts the rows the filter leaves, the second the whole table, as in "3 of 12".
// Without a filter the label is blank.
void OwnAlarmsPanel::ShowFoundCount() {
    FoundCount->setText(
        rows_.Filtered()
            ? QCoreApplication::translate("MyAlarms", "%1 of %2").arg(rows_.rowCount()).arg(table_.rowCount())
            : QString());
}

// Without a filter this is the store's list as it stands. With one, the ids are read from the
// visible rows and the alarms are then picked from the store, so the alarms come from there and
// not from the table's cells.
OwnAlarmList OwnAlarmsPanel::ShownList() const {
    if (!rows_.Filtered())
        return Store().List();
    std::vector<std::uint64_t> ids;
    ids.reserve(static_cast<std::size_t>(rows_.rowCount()));
    for (int row = 0; row < rows_.rowCount(); ++row)
        ids.push_back(rows_.index(row, 0).data(OwnAlarmsTable::IdRole).toULongLong());
    return ChosenOwnAlarms(Store().List(), ids);
}

// With nothing selected, Ctrl+C copies what is shown instead of doing nothing.
void OwnAlarmsPanel::CopySelected() {
    const std::vector<std::uint64_t> ids = SelectedIds();
    if (ids.empty())
        return CopyShown();
    CopyList(ChosenOwnAlarms(Store().List(), ids));
}

void OwnAlarmsPanel::CopyShown() {
    CopyList(ShownList());
}

// Taken from the shown list, so a filter also narrows what a group's entry copies.
void OwnAlarmsPanel::CopyGroup(const std::string& Group) {
    CopyList(OwnAlarmsOfGroup(ShownList(), Group));
}

void OwnAlarmsPanel::CopyList(const OwnAlarmList& Alarms) {
    // Refused only when both are empty: a list that has groups but no alarms is still copied.
    if (Alarms.Alarms.empty() && Alarms.Groups.empty())
        return Tell(translate("MyAlarms", "Nothing was copied: no alarm is shown."));
    const std::string line = OwnAlarmsLine(Alarms, HomeFolder());
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
    const std::size_t copied = Alarms.Alarms.size();
    Tell(FillIn(translate("MyAlarms",
                          "Copied %n alarm(s) as a line of %1 characters: paste it into a chat, or into "
                          "another clock's list with Paste (Ctrl+V).",
                          nullptr, copied),
                {std::to_string(line.size())}));
}

// Parses the clipboard first and touches the store only when that gave a list, then builds one
// message from the merge, the save error, the sounds dropped and the filter.
void OwnAlarmsPanel::PasteAlarms() {
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const PastedOwnAlarms pasted = ParsePastedOwnAlarms(text, HomeFolder());
    if (!pasted.Parsed.List)
        return Tell(FillIn(translate("MyAlarms", "Nothing was pasted: %1."), {pasted.Parsed.Error}));
    // Import can make the store report a change, and FollowStore may then put a message of its own
    // in the panel. The Tell at the end replaces it, which is why MergedRest is handed the save
    // error.
    const OwnAlarmsMerge merge = Store().Import(*pasted.Parsed.List);
    const std::int64_t added = merge.AlarmsAdded;
    std::string told = translate("MyAlarms", "Pasted %n alarm(s)", nullptr, added);
    // MergedRest closes the sentence with a full stop, so each text added after it begins with a
    // space.
    told += MergedRest(merge, Store().SaveError());
    // One and several have separate source texts because the English differs beyond the number;
    // with none dropped nothing is said.
    const std::int64_t dropped = pasted.SoundsDropped;
    if (dropped == 1)
        told += translate("MyAlarms", " %n sound is not on this computer: its alarm plays the default sound.",
                          nullptr, dropped);
    else if (dropped > 1)
        told +=
            translate("MyAlarms", " %n sounds are not on this computer: those alarms play the default sound.",
                      nullptr, dropped);
    if (rows_.Filtered() && merge.AlarmsAdded > 0)
        told += translate("MyAlarms", " The filter may hide some of them.");
    Tell(told);
}
