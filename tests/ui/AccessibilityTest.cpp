// What a screen reader is told of the windows: a name for every window and
// control, and the clock's face read as the game time and its countdown.

#include "ClockFixture.h"
#include "DayBandPanel.h"
#include "OwnAlarmEditor.h"
#include "OwnAlarmsPanel.h"
#include "RemindersPanel.h"

#include <QAccessible>
#include <QRegularExpression>

namespace {

using ScreenReader = ClockFixture;

QString Said(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QStringLiteral("(no interface)");
}

// Whether it tells of a new game time is seen on the desktop's accessibility
// bus only (Qt raises no such event where no screen reader listens).
TEST_F(ScreenReader, TheFaceAndTheClocksWindowReadTheGameTimeAndTheCountdown) {
    StartClock();
    QWidget* face = Form1->Label1->Widget();
    for (const auto& [second, gameTime] : {std::pair{25, "13:05"}, std::pair{35, "13:07"}}) {
        SetLocalTime(13, 5, static_cast<std::uint16_t>(second));
        Form1->Timer1Timer(Form1->Timer1);
        const std::string name = std::string("Game time ") + gameTime;
        EXPECT_EQ(Said(face, QAccessible::Name).toStdString(), name);
        // The window's title stays the bare game time, which the desktop shows.
        EXPECT_EQ(Said(Form1->Widget(), QAccessible::Name).toStdString(), name);
        EXPECT_EQ(Form1->Caption(), gameTime);
        EXPECT_NE(Form1->Label1->Hint(), "");
        EXPECT_EQ(Said(face, QAccessible::Description).toStdString(), Form1->Label1->Hint());
    }
}

// A name made for the program's code ("Form2", "Edit1", "OwnAlarmsPanel").
bool CodeName(const QString& name) {
    static const QRegularExpression code(
        QStringLiteral("^(\\w*\\d|T?[A-Z][a-z0-9]+(?:[A-Z][a-z0-9]*)+|Q[A-Z]\\w*)$"));
    return code.match(name).hasMatch();
}

// Every object below a window that a screen reader has no fit name for. A
// separator and a label without text say nothing; a container without focus
// only holds what is named inside it; the parts of a list or a table are
// named by it.
void Unnamed(QAccessibleInterface* object, const QString& window, QStringList& faults) {
    const QAccessible::Role role = object->role();
    const QString name = object->text(QAccessible::Name);
    const bool container = (role == QAccessible::Client || role == QAccessible::Grouping) &&
                           object->childCount() > 0 && !object->state().focusable;
    const bool silent = role == QAccessible::Separator || (role == QAccessible::StaticText && name.isEmpty());
    if (!container && !silent && (CodeName(name) || (role != QAccessible::StaticText && name.isEmpty())))
        faults << QStringLiteral("%1: role %2 '%3' (%4)")
                      .arg(window)
                      .arg(role)
                      .arg(name, object->object() ? object->object()->objectName() : QString());
    if (role == QAccessible::ComboBox || role == QAccessible::Table || role == QAccessible::List)
        return;
    for (int i = 0; i < object->childCount(); ++i)
        if (QAccessibleInterface* child = object->child(i))
            Unnamed(child, window, faults);
}

TEST_F(ScreenReader, EveryWindowAndControlHasANameThatSaysWhatItIsFor) {
    StartClock();
    Form1->Timer1Timer(Form1->Timer1);
    Form1->Panels().Open<RemindersPanel>();
    Form1->Panels().Open<DayBandPanel>();
    auto* ownAlarms = Form1->Panels().Open<OwnAlarmsPanel>();
    ownAlarms->AddAlarm();
    ASSERT_NE(ownAlarms->OpenEditor(), nullptr);

    QStringList faults;
    QStringList titles;
    std::vector<QWidget*> windows = {Form1->Widget(),
                                     Form2->Widget(),
                                     Form3->Widget(),
                                     Form4->Widget(),
                                     Made<RemindersPanel>()->Widget(),
                                     Made<DayBandPanel>()->Widget(),
                                     ownAlarms->Widget(),
                                     ownAlarms->OpenEditor()};
    for (QWidget* window : windows) {
        QAccessibleInterface* object = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(object, nullptr);
        const QString title = object->text(QAccessible::Name);
        titles << title;
        if (title.isEmpty() || CodeName(title))
            faults << QStringLiteral("window '%1' (%2)").arg(title, window->objectName());
        for (int i = 0; i < object->childCount(); ++i)
            Unnamed(object->child(i), title, faults);
    }
    EXPECT_EQ(faults.join('\n').toStdString(), "");
    EXPECT_EQ(titles.join(", ").toStdString(),
              "Game time " + Form1->Caption() +
                  ", Options, Alarms, Alarm pictures, Reminders, Day, My alarms, New alarm");
    // The windows' own titles stay what the desktop has always seen.
    EXPECT_EQ(Form2->Caption(), "Form2");
    EXPECT_EQ(Form4->Caption(), "Form4");
}

} // namespace
