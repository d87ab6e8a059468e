// The "My alarms" panel's form description: the list, the buttons below it,
// the groups' switches and the message line, and the keys and events wired
// to OwnAlarmsPanel.cpp.

#include "OwnAlarmsPanel.h"

#include "Translation.h"

#include "OwnAlarmsStore.h"
#include "PanelDescription.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Outer size of the form. The content sits one pixel inside on each side, and the column widths
// set below are chosen against what is then left.
constexpr int PanelWidth = 560;
constexpr int PanelHeight = 300;

// Holds the panel's Qt widgets inside the form, clear of its frame.
class PanelContent : public TWinControl {
public:
    PanelContent(TComponent* Owner, QWidget* content) : TWinControl(Owner) {
        SetName("Content");
        AttachWidget(content);
    }
};

// The list's keys: Space switches, Delete deletes, Enter edits the selected
// alarms, whatever column is current.
class ListKeys : public QObject {
public:
    // Made as a child of the list it watches, so the list deletes it. The panel is held by
    // reference and has to outlive the list.
    ListKeys(QObject* parent, OwnAlarmsPanel& panel) : QObject(parent), panel_(panel) {}

protected:
    // Returning true swallows the key, so the table view does not act on it as well. Everything
    // else goes to the base class, which lets it through, and the view keeps its own arrows,
    // paging and select-all keys.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Any modifier but the keypad flag leaves the key to the view: Ctrl+Space or Shift+Space
        // still change the selection. The flag is masked out because the keypad's Enter carries
        // it, and that key must edit as Return does.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QObject::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Space:
            panel_.ToggleSelected();
            return true;
        case Qt::Key_Delete:
            panel_.DeleteSelected();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            panel_.EditSelected();
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    OwnAlarmsPanel& panel_;
};

// Takes the caption and hint untranslated and looks them up under "MyAlarms". The callers mark
// them with QT_TRANSLATE_NOOP in that same context; with another one there, the lookup here would
// find nothing and show the source text.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* button = new QPushButton(QCoreApplication::translate("MyAlarms", caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QCoreApplication::translate("MyAlarms", hint));
    // Keeps Enter from pressing a button as a dialog's default one, since Enter in the list means
    // edit.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Builds the widgets first and wires them afterwards, since a connection needs its sender to
// exist. The handlers shown here reach the store only when they run, not while the panel is being
// built.
OwnAlarmsPanel::OwnAlarmsPanel(TComponent* Owner, ClockForPanels& Clock) : DockedPanel(Owner, Clock) {
    DescribeDockedPanel("OwnAlarmsPanel", translate("MyAlarms", "My alarms"), PanelWidth, PanelHeight);
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnHide = [this](TObject* Sender) { FormHide(Sender); };

    auto* content = new QWidget;
    auto* host = new PanelContent(this, content);
    // One pixel stays free on each side for the frame: 560 by 300 leaves a content of 558 by 298.
    host->SetBounds(1, 1, PanelWidth - 2, PanelHeight - 2);
    content->setAccessibleName(QCoreApplication::translate("OwnAlarmsPanel", "My alarms"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    List = new QTableView(content);
    List->setObjectName(QStringLiteral("List"));
    // The view sees only rows_, which filters and sorts table_. An index from the view is
    // therefore a row of rows_ and must be mapped before it is used on table_.
    rows_.setSourceModel(&table_);
    // Gives the view a new selection model, so it must come before the connection to
    // selectionChanged further down. Setting a model again later would leave that connection on
    // the old one.
    List->setModel(&rows_);
    // The proxy's lessThan has no case for this column, so rows fall straight to the next start,
    // then to their place in the table. Alarms with no next start carry the largest value and end
    // up last.
    rows_.sort(OwnAlarmsTable::LeftColumn);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Stops cell editors only. The check box still works, as a click on it goes through the
    // table's flags and setData without an editor.
    List->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control instead of walking from cell to cell.
    List->setTabKeyNavigation(false);
    List->setWordWrap(false);
    List->setShowGrid(false);
    List->verticalHeader()->hide();
    // Every row the same height: the view then lays out 1,000 rows without
    // measuring each.
    List->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    List->verticalHeader()->setDefaultSectionSize(List->fontMetrics().height() + 4);
    QHeaderView* header = List->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // Has to follow the call for all sections, which would overwrite it, and needs the model's
    // columns to be there. The fixed widths add up to 370 (32 + 66 + 72 + 96 + 104); of the 546
    // left inside the margins the name gets about 176, less the list's frame and scroll bar.
    header->setSectionResizeMode(OwnAlarmsTable::NameColumn, QHeaderView::Stretch);
    header->resizeSection(OwnAlarmsTable::SwitchColumn, 32);
    header->resizeSection(OwnAlarmsTable::TimeColumn, 66);
    header->resizeSection(OwnAlarmsTable::RepeatColumn, 72);
    header->resizeSection(OwnAlarmsTable::GroupColumn, 96);
    header->resizeSection(OwnAlarmsTable::LeftColumn, 104);
    List->installEventFilter(new ListKeys(List, *this));
    List->setAccessibleName(QCoreApplication::translate("OwnAlarmsPanel", "The alarms"));
    List->setAccessibleDescription(QCoreApplication::translate(
        "OwnAlarmsPanel",
        "Space switches the selected alarms on or off, Enter edits them, Delete deletes them"));
    column->addWidget(List, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    AddButton = Button(
        content, "AddButton", QT_TRANSLATE_NOOP("MyAlarms", "&Add"),
        QT_TRANSLATE_NOOP("MyAlarms", "A new alarm, with the last one's sound, lead and group (Ctrl+N)"));
    EditButton = Button(content, "EditButton", QT_TRANSLATE_NOOP("MyAlarms", "&Edit"),
                        QT_TRANSLATE_NOOP("MyAlarms", "Edit the selected alarms (Enter)"));
    DuplicateButton = Button(content, "DuplicateButton", QT_TRANSLATE_NOOP("MyAlarms", "D&uplicate"),
                             QT_TRANSLATE_NOOP("MyAlarms", "A copy of each selected alarm (Ctrl+D)"));
    DeleteButton =
        Button(content, "DeleteButton", QT_TRANSLATE_NOOP("MyAlarms", "De&lete"),
               QT_TRANSLATE_NOOP("MyAlarms", "Delete the selected alarms (Delete); Undo brings them back"));
    UndoButton = Button(content, "UndoButton", QT_TRANSLATE_NOOP("MyAlarms", "U&ndo"),
                        QT_TRANSLATE_NOOP("MyAlarms", "Nothing to undo"));
    // Matches the "Nothing to undo" hint: undo_ is empty until the first PushUndo.
    UndoButton->setEnabled(false);
    ImportButton = Button(content, "ImportButton", QT_TRANSLATE_NOOP("MyAlarms", "&Import..."),
                          QT_TRANSLATE_NOOP("MyAlarms", "Add the alarms of a file; nothing is removed"));
    ExportButton =
        Button(content, "ExportButton", QT_TRANSLATE_NOOP("MyAlarms", "E&xport"),
               QT_TRANSLATE_NOOP("MyAlarms", "Save the whole list, a group or the selected alarms"));
    for (QPushButton* button : {AddButton, EditButton, DuplicateButton, DeleteButton, UndoButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(ImportButton);
    buttons->addWidget(ExportButton);
    column->addLayout(buttons);

    auto* groupsRow = new QHBoxLayout;
    auto* groupsLabel = new QLabel(QCoreApplication::translate("MyAlarms", "&Groups:"), content);
    groupsLabel->setObjectName(QStringLiteral("GroupsLabel"));
    Groups = new QListWidget(content);
    Groups->setObjectName(QStringLiteral("Groups"));
    Groups->setFlow(QListView::LeftToRight);
    Groups->setWrapping(true);
    Groups->setSpacing(2);
    // Room for about two lines of groups: a font 16 pixels high gives 46. Further lines scroll, so
    // many groups do not take height from the alarms.
    Groups->setFixedHeight(List->fontMetrics().height() * 2 + 14);
    Groups->setToolTip(QCoreApplication::translate(
        "MyAlarms", "A group's alarms go off only while it is checked (Space switches it)"));
    // The label's "&G" needs a buddy to send the focus to; a label cannot take it itself.
    groupsLabel->setBuddy(Groups);
    Groups->setAccessibleName(QCoreApplication::translate("OwnAlarmsPanel", "Groups"));
    groupsRow->addWidget(groupsLabel);
    groupsRow->addWidget(Groups, 1);
    column->addLayout(groupsRow);

    Message = new QLabel(content);
    Message->setObjectName(QStringLiteral("Message"));
    // It quotes names from files: never taken for markup.
    Message->setTextFormat(Qt::PlainText);
    Message->setWordWrap(true);
    Message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Message->setAccessibleDescription(
        QCoreApplication::translate("OwnAlarmsPanel", "What the last action did"));
    column->addWidget(Message);
    BuildFindRow(content, column);

    // Buttons, list keys and shortcuts call the same public methods, so a change there reaches
    // them all. The lambdas hold this without a context object: the connections last as long as
    // their senders, which the panel must outlive.
    QObject::connect(AddButton, &QPushButton::clicked, [this] { AddAlarm(); });
    QObject::connect(EditButton, &QPushButton::clicked, [this] { EditSelected(); });
    QObject::connect(DuplicateButton, &QPushButton::clicked, [this] { DuplicateSelected(); });
    QObject::connect(DeleteButton, &QPushButton::clicked, [this] { DeleteSelected(); });
    QObject::connect(UndoButton, &QPushButton::clicked, [this] { Undo(); });
    QObject::connect(ImportButton, &QPushButton::clicked, [this] { ImportFile(); });
    // The export menu is filled as it opens: the groups and the selection
    // as they are then.
    auto* exportMenu = new QMenu(ExportButton);
    exportMenu->setObjectName(QStringLiteral("ExportMenu"));
    ExportButton->setMenu(exportMenu);
    QObject::connect(exportMenu, &QMenu::aboutToShow, [this, exportMenu] {
        // Deletes the entries of the last opening, which would otherwise pile up.
        exportMenu->clear();
        // The caption follows the filter: with 12 of 40 alarms shown it reads "The 12 shown
        // alarms...".
        exportMenu->addAction(
            rows_.Filtered()
                ? QCoreApplication::translate("MyAlarms", "The %1 shown alarms...").arg(rows_.rowCount())
                : QCoreApplication::translate("MyAlarms", "The whole list..."),
            [this] { ExportAll(); });
        QAction* selected = exportMenu->addAction(
            QCoreApplication::translate("MyAlarms", "The selected alarms..."), [this] { ExportSelected(); });
        selected->setEnabled(!SelectedIds().empty());
        for (const OwnAlarmGroup& group : table_.List().Groups) {
            // A copy, as the action runs later, when ShowList may have replaced the list that
            // group refers to.
            const std::string name = group.Name;
            // An "&" of the name is no shortcut key.
            const QString shown =
                QString::fromStdString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
            // Only the caption has the doubled "&": a group "R&D" is put in as "R&&D" and drawn as
            // "R&D", while ExportGroup gets the plain name.
            exportMenu->addAction(QCoreApplication::translate("MyAlarms", "Group \"%1\"...").arg(shown),
                                  [this, name] { ExportGroup(name); });
        }
    });

    // These work wherever the focus is in the panel's window, unlike ListKeys, which needs it on
    // the list.
    const auto shortcut = [this](const QKeySequence& keys, std::function<void()> action) {
        auto* key = new QShortcut(keys, Widget());
        key->setContext(Qt::WindowShortcut);
        QObject::connect(key, &QShortcut::activated, std::move(action));
    };
    shortcut(QKeySequence(Qt::Key_Escape), [this] { Close(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_N), [this] { AddAlarm(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_D), [this] { DuplicateSelected(); });
    shortcut(QKeySequence::Undo, [this] { Undo(); });

    // Another alarm chosen: what the message line told is done with.
    QObject::connect(List->selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
        if (!justTold_)
            ClearMessage();
        // Runs even when the message is kept, so what depends on the selection does not lag behind
        // it.
        FollowSelection();
    });
    QObject::connect(Groups, &QListWidget::itemChanged, [this](QListWidgetItem* item) {
        // itemChanged fires for changes made by code too. Without this guard, filling the list
        // would switch groups in the store and push undo steps.
        if (fillingGroups_)
            return;
        const std::string name = item->data(Qt::UserRole).toString().toStdString();
        const bool on = item->checkState() == Qt::Checked;
        // An undo step is kept only when the store reports a change. Its restore sets the opposite
        // state, so checking a group is undone by SetGroupOn(name, false), and it calls the store
        // directly so that undoing pushes no further step.
        if (Store().SetGroupOn(name, on))
            PushUndo(FillIn(on ? translate("MyAlarms", "Switch group \"%1\" on")
                               : translate("MyAlarms", "Switch group \"%1\" off"),
                            {name}),
                     [this, name, on] { Store().SetGroupOn(name, !on); });
    });
    // The undo step finds the alarm by its Id, since its row may have moved by then, and touches
    // only On, so other edits made to the alarm stay.
    table_.OnSwitch = [this](std::uint64_t id, bool on) {
        if (Store().ChangeMany({id}, [on](OwnAlarm& alarm) { alarm.On = on; }))
            PushUndo(on ? translate("MyAlarms", "Switch on") : translate("MyAlarms", "Switch off"),
                     [this, id, on] { Store().ChangeMany({id}, [on](OwnAlarm& alarm) { alarm.On = !on; }); });
    };

    // Set up here but not started. It fires once per start and clears the message as choosing
    // another alarm does.
    messageTimer_ = new QTimer(Widget());
    messageTimer_->setSingleShot(true);
    QObject::connect(messageTimer_, &QTimer::timeout, [this] { ClearMessage(); });

    secondTimer_ = new QTimer(Widget());
    // Not started here either: the times left need to move only while the panel shows.
    secondTimer_->setInterval(1000);
    QObject::connect(secondTimer_, &QTimer::timeout, [this] { ShowTimeLeft(); });

    OpenDialog1 = new TOpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
    SaveDialog1 = new TOpenDialog(this);
    SaveDialog1->SetName("SaveDialog1");
    SoundDialog1 = new TOpenDialog(this);
    SoundDialog1->SetName("SoundDialog1");
}
