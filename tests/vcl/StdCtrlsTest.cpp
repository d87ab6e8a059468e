/*
 * Tests the label, edit, check box, combo box and button classes by sending their Qt widgets
 * mouse, key, clipboard and tooltip events and reading back the state of both control and widget.
 * LabelTest shows a clock face and logs its mouse events as text; ControlsTest shows a panel and
 * waits until its window is active, since keyboard focus depends on that. Drawing is judged from
 * grabbed pixels. Event tests mix calls by code with user input and compare the exact events, so
 * the order of their steps is part of what they check.
 */
#include "VclTestSupport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// Two edits, a check box and a button with tab orders 0 to 3, the sequence the focus test walks
// through. Positions matter too: tests click and sample pixels at offsets worked out from these
// bounds.
class TPanel : public TForm {
public:
    explicit TPanel(TComponent* Owner) : TForm(Owner) {
        SetName("Panel");
        SetBorderStyle(bsNone);
        SetClientWidth(200);
        SetClientHeight(120);
        // Colours are written as 0x00BBGGRR, so 0x006699CC is red CC, green 99 and blue 66.
        SetColor(0x006699CC);
        Edit1 = MakeEdit("Edit1", 10, 0);
        Edit2 = MakeEdit("Edit2", 50, 1);
        CheckBox1 = new TCheckBox(this);
        CheckBox1->SetName("CheckBox1");
        CheckBox1->SetBounds(10, 40, 100, 17);
        CheckBox1->SetCaption("Swap Day/Night");
        CheckBox1->SetTabOrder(2);
        Button1 = new TButton(this);
        Button1->SetName("Button1");
        Button1->SetBounds(10, 70, 49, 17);
        Button1->SetCaption("Sound");
        Button1->SetTabOrder(3);
    }
    // Both edits get the limit of 3 characters. The length and beep tests take their expected
    // texts from it, so changing it here changes what they must expect.
    TEdit* MakeEdit(const char* name, int left, int tabOrder) {
        auto* edit = new TEdit(this);
        edit->SetName(name);
        edit->SetBounds(left, 10, 28, 21);
        edit->SetMaxLength(3);
        edit->SetTabOrder(tabOrder);
        return edit;
    }
    TEdit* Edit1;
    TEdit* Edit2;
    TCheckBox* CheckBox1;
    TButton* Button1;
};

class ControlsTest : public VclTest {
protected:
    // Key events and focus changes need an active window, and activation can arrive late, hence
    // the wait. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        app.CreateForm(panel);
        ShowAndWait(panel);
        panel->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel->Widget()));
    }
    // The cast is unchecked: it holds only as long as the widget behind a TEdit is a QLineEdit or
    // derived from it.
    QLineEdit* LineEdit(TEdit* edit) { return static_cast<QLineEdit*>(edit->Widget()); }
    TPanel* panel = nullptr;
};

// The clock's face: a label filling a 128 x 32 window inside its frame.
class TClockFace : public TForm {
public:
    // The label starts at 1,1 and is 126 x 30, which leaves a one-pixel border in the 128 x 32
    // window. Label coordinates therefore run from 0,0 to 125,29, and the label's origin lies one
    // pixel right of and below the form's.
    explicit TClockFace(TComponent* Owner) : TForm(Owner) {
        SetBorderStyle(bsNone);
        SetClientWidth(128);
        SetClientHeight(32);
        Label1 = new TLabel(this);
        Label1->SetName("Label1");
        Label1->SetAutoSize(false);
        Label1->SetBounds(1, 1, 126, 30);
        Label1->SetAlignment(taCenter);
        Label1->SetColor(0x006699CC);
        Label1->Font()->SetName("Arial");
        Label1->Font()->SetStyle(fsBold);
        Label1->Font()->SetHeight(-24);
        Label1->Font()->SetColor(0x0000254A);
        Label1->SetCaption("0:00");
    }
    TLabel* Label1;
};

// Rows and columns of a widget's picture that hold a given colour.
struct Ink {
    // -1 means that no pixel of the colour was found. Tests assert `left >= 0` before they use the
    // other bounds.
    int left = -1, right = -1, top = -1, bottom = -1;
};
// Finds the bounding box of one exact colour. Rows are scanned downwards, so the first hit fixes
// `top` and the latest one `bottom`, while `left` and `right` have to be compared on every row.
Ink InkOf(QWidget* widget, TColor ink) {
    const QImage image = widget->grab().toImage();
    Ink found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Only exact matches count. Smoothed glyph edges blend with the background and are
            // left out, so the box can be slightly smaller than the visible text.
            if (QColorToColor(image.pixelColor(x, y)) != ink)
                continue;
            if (found.left < 0 || x < found.left)
                found.left = x;
            if (x > found.right)
                found.right = x;
            if (found.top < 0)
                found.top = y;
            found.bottom = y;
        }
    return found;
}

class LabelTest : public VclTest {
protected:
    void SetUp() override {
        app.CreateForm(face);
        face->SetLeft(400);
        face->SetTop(300);
        ShowAndWait(face);
        label = face->Label1->Widget();
        // Events are logged as kind, button number, position and an L while the left button is
        // held: a left press at 30,10 gives "down 0 30,10 L". Tests compare these strings
        // literally, so the format is part of their expectations.
        face->Label1->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                           int Y) {
            EXPECT_EQ(Sender, face->Label1);
            log.push_back("down " + std::to_string(Button) + " " + std::to_string(X) + "," +
                          std::to_string(Y) + ((Shift & ssLeft) ? " L" : ""));
        };
        face->Label1->OnMouseMove = [this](TObject*, TShiftState Shift, int X, int Y) {
            log.push_back("move " + std::to_string(X) + "," + std::to_string(Y) +
                          ((Shift & ssLeft) ? " L" : ""));
        };
        face->Label1->OnMouseUp = [this](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
            // Once true, the flag stays true, so a later release cannot hide an earlier one that
            // found the menu open. `menu` is null in tests that do not call AddMenu, hence the
            // check before it is used.
            menuOpenAtMouseUp = menuOpenAtMouseUp || (menu && menu->Menu()->isVisible());
            log.push_back("up " + std::to_string(Button) + " " + std::to_string(X) + "," + std::to_string(Y));
        };
    }
    // Called only by the tests that need a menu; in the others a right click has none to open.
    void AddMenu() {
        menu = new TPopupMenu(face);
        menu->SetName("PopupMenu1");
        auto* item = new TMenuItem(face);
        item->SetCaption("&Quit");
        menu->Items()->Add(item);
        face->Label1->SetPopupMenu(menu);
    }
    TClockFace* face = nullptr;
    QWidget* label = nullptr;
    TPopupMenu* menu = nullptr;
    bool menuOpenAtMouseUp = false;
    std::vector<std::string> log;
};

} // namespace

TEST_F(LabelTest, TheFaceIsFilledWithTheLabelsColourAndTheCaptionIsCentredFromTheTop) {
    EXPECT_EQ(label->objectName(), "Label1");
    EXPECT_EQ(qobject_cast<QLabel*>(label)->text(), "0:00");
    EXPECT_EQ(PixelColor(label, 0, 0), 0x006699CCu);
    // The opposite corner of the 126 x 30 label, so together with 0,0 this shows that the colour
    // reaches both ends.
    EXPECT_EQ(PixelColor(label, 125, 29), 0x006699CCu);

    const QFont font = label->font();
    EXPECT_EQ(font.pixelSize(), 24) << "height -24 is a 24-pixel character height";
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");

    const Ink ink = InkOf(label, 0x0000254A);
    ASSERT_GE(ink.left, 0) << "the caption is drawn in the font colour";
    const int leftMargin = ink.left;
    // Column 125 is the label's last. Ink from 40 to 85, for example, leaves 40 on both sides; the
    // tolerance of 2 allows for uneven space around the glyphs.
    const int rightMargin = 125 - ink.right;
    EXPECT_LE(std::abs(leftMargin - rightMargin), 2) << "centred: " << leftMargin << " vs " << rightMargin;

    // Drawn from the top edge: a taller label does not move the text down.
    face->SetClientHeight(80);
    // 78 is the new client height of 80 less the one-pixel border above and below. Text centred
    // vertically would move down by about 24 pixels, half of the 48 added.
    face->Label1->SetHeight(78);
    const Ink tall = InkOf(label, 0x0000254A);
    EXPECT_EQ(tall.top, ink.top);
    EXPECT_LT(ink.top, 8);
}

TEST_F(LabelTest, ALeftAlignedCaptionStartsAtTheLeftEdgeWithNoIndent) {
    face->Label1->SetAlignment(taLeftJustify);
    face->Label1->SetCaption("|");
    const Ink ink = InkOf(label, 0x0000254A);
    ASSERT_GE(ink.left, 0);
    // A few pixels are allowed because a glyph may have blank space of its own on its left side.
    EXPECT_LE(ink.left, 3);
}

TEST_F(LabelTest, AutoSizeFitsTheLabelToItsCaption) {
    face->Label1->SetAutoSize(true);
    face->Label1->SetCaption(":");
    // The width is read before the longer caption is set; the comparison relies on the label
    // refitting at each change of caption.
    const int narrow = face->Label1->Width();
    face->Label1->SetCaption("Time adjustment");
    EXPECT_GT(face->Label1->Width(), narrow);
    EXPECT_EQ(face->Label1->Height(), QFontMetrics(label->font()).height());
}

// A description that leaves its label's AutoSize on, with the caption set
// before the font.
class TAutoSizedCaption : public TForm {
public:
    // Caption first, font second: a width measured when the caption is set would belong to the
    // default font. The test passes only if the label is measured again after the font has
    // changed.
    explicit TAutoSizedCaption(TComponent* Owner) : TForm(Owner) {
        SetBorderStyle(bsNone);
        SetClientWidth(200);
        SetClientHeight(60);
        Label1 = new TLabel(this);
        Label1->SetCaption("Time adjustment");
        Label1->Font()->SetName("Arial");
        Label1->Font()->SetHeight(-24);
    }
    TLabel* Label1;
};

TEST_F(LabelTest, AnAutoSizedLabelOfADescriptionFitsItsCaptionInTheDescriptionsFontOnceTheFormIsMade) {
    TAutoSizedCaption* form = nullptr;
    app.CreateForm(form);
    // The expected sizes come from the font the widget really has, so they hold whatever family
    // Arial resolves to. The form is never shown, so the fit must be done by the time CreateForm
    // returns.
    const QFontMetrics metrics(form->Label1->Widget()->font());
    EXPECT_EQ(form->Label1->Width(), metrics.horizontalAdvance("Time adjustment"));
    EXPECT_EQ(form->Label1->Height(), metrics.height());
    EXPECT_GT(metrics.height(), 20) << "the 24-pixel font, not the 11-pixel default";
    // Changes after that fit at once.
    form->Label1->SetCaption(":");
    EXPECT_EQ(form->Label1->Width(), metrics.horizontalAdvance(":"));
}

// Qt delivers moves without a pressed button only to widgets that have mouse tracking on, so this
// fails if the label loses it. No L appears in the log as no button is down.
TEST_F(LabelTest, MovesArriveWithoutAButtonAndInClientCoordinates) {
    QTest::mouseMove(label, QPoint(10, 12));
    QTest::mouseMove(label, QPoint(20, 15));
    EXPECT_EQ(log, (std::vector<std::string>{"move 10,12", "move 20,15"}));
}

// The positions stay relative to the label even outside it. With the label at 401,301, the move to
// -300,-200 is global 101,101 and the one to 900,700 is 1301,1001. The L on both moves shows that
// the left button still counts as held.
TEST_F(LabelTest, DuringALeftPressMovesAndTheReleaseArriveFarOutsideTheWindow) {
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseMove(label, QPoint(-300, -200));
    QTest::mouseMove(label, QPoint(900, 700));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(900, 700));
    EXPECT_EQ(log, (std::vector<std::string>{"down 0 30,10 L", "move -300,-200 L", "move 900,700 L",
                                             "up 0 900,700"}));
}

TEST_F(LabelTest, EveryButtonReachesTheHandlers) {
    QTest::mouseClick(label, Qt::MiddleButton, {}, QPoint(5, 6));
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(7, 8));
    // Button numbers are 0 for left, 1 for right and 2 for middle. L stands for the left button
    // alone, so these presses are logged without it.
    EXPECT_EQ(log, (std::vector<std::string>{"down 2 5,6", "up 2 5,6", "down 1 7,8", "up 1 7,8"}));
}

TEST_F(LabelTest, TheMenuOpensOnTheRightButtonsReleaseAfterTheMouseUpHandler) {
    AddMenu();
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(40, 10));
    // Gives the event loop time to run, so that a menu opened with a delay by the press would be
    // noticed as well.
    QTest::qWait(20);
    EXPECT_FALSE(menu->Menu()->isVisible()) << "the press opens nothing";
    QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(40, 10));
    // The menu is polled for, so it may open from the event loop after the release has been
    // handled. The flag checked next was set inside the handler and tells the order of the two.
    EXPECT_TRUE(WaitFor([&] { return menu->Menu()->isVisible(); }));
    EXPECT_FALSE(menuOpenAtMouseUp) << "OnMouseUp runs before the menu opens";
    EXPECT_EQ(log.back(), "up 1 40,10");
    const QPoint at = menu->Menu()->pos();
    // The manhattan length adds the horizontal and vertical offsets, so together they may be at
    // most 2 pixels.
    EXPECT_LE((at - label->mapToGlobal(QPoint(40, 10))).manhattanLength(), 2) << "it opens at the pointer";
}

// A second button pressed during a drag must arrive as events of its own. Its press is logged with
// L because the left button is still down; the release handler logs no shift state.
TEST_F(LabelTest, ARightClickDuringALeftDragReachesTheMouseUpHandler) {
    AddMenu();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(35, 12));
    QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(35, 12));
    // Guards the indexing below. Only the first three entries are compared, so whatever the log
    // holds after the right button's release is left open.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "down 0 30,10 L");
    EXPECT_EQ(log[1], "down 1 35,12 L");
    EXPECT_EQ(log[2], "up 1 35,12");
    // Ends the drag, so that no button stays pressed after the test.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(35, 12));
}

TEST_F(LabelTest, TheHintShowsOnlyWithShowHintAndFollowsChangesWhileItShows) {
    // Sends the tooltip event itself instead of resting the pointer and waiting for Qt's delay.
    // sendEvent returns after the event is handled, so visibility can be checked straight away.
    const auto hover = [this] {
        QHelpEvent help(QEvent::ToolTip, QPoint(20, 10), label->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(label, &help);
    };
    face->Label1->SetHint("Brannoch Node in 4 min 10 s");
    hover();
    EXPECT_FALSE(QToolTip::isVisible()) << "shown without ShowHint";

    face->Label1->SetShowHint(true);
    hover();
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Brannoch Node in 4 min 10 s");

    // No new hover follows this change, so the setter itself has to update the tip that is already
    // showing.
    face->Label1->SetHint("Brannoch Node in 4 min 9 s\nGraveyard period: 2 min 0 s left");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Brannoch Node in 4 min 9 s\nGraveyard period: 2 min 0 s left");

    // The wait below is bounded: 100 rounds of 20 ms, about 2 seconds, after which the check
    // decides.
    face->Label1->SetShowHint(false);
    // Qt lets a tooltip fade for a moment.
    for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait)
        QTest::qWait(20);
    EXPECT_FALSE(QToolTip::isVisible());
    hover();
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(LabelTest, TheHintOpensBesideTheControlNeverOverIt) {
    // Qt's tooltip window is a private class, so it is recognised by class name. The text must
    // match too, which passes over a label still showing an older hint. If none is found the
    // result is a null rectangle, which intersects nothing but fails the `screen.contains` check.
    const auto tip = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* tipLabel = qobject_cast<QLabel*>(window); tipLabel && tipLabel->isVisible() &&
                                                                tipLabel->inherits("QTipLabel") &&
                                                                tipLabel->text() == QToolTip::text())
                return tipLabel->geometry();
        return QRect();
    };
    const auto hover = [this](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &help);
    };
    face->Label1->SetShowHint(true);
    face->Label1->SetHint("Hourly bell in 4 min 59 s\nGraveyard in 1 h 49 min 59 s");
    const QRect screen = label->screen()->geometry();
    struct Case {
        const char* where;
        int top;
        QPoint pointer; // in the label
        bool below;
    };
    // The first two cases put the pointer near either edge of the 30-pixel label, where a tip
    // placed relative to the pointer could land on it. In the last, QRect's bottom() is the last
    // row inside, so bottom() + 1 - 32 sets the 32-pixel window flush with the edge: 768 on a
    // screen 800 high.
    const Case cases[] = {
        {"high on the screen, pointer near the top", 300, QPoint(20, 2), true},
        {"high on the screen, pointer near the bottom", 300, QPoint(100, 28), true},
        {"at the screen's bottom edge", screen.bottom() + 1 - 32, QPoint(20, 10), false},
    };
    for (const Case& c : cases) {
        face->SetTop(c.top);
        // Moving the window may take effect later, so the label's real position is awaited. The 1
        // is the border above the label.
        ASSERT_TRUE(WaitFor([&] { return label->mapToGlobal(QPoint(0, 0)).y() == c.top + 1; })) << c.where;
        hover(c.pointer);
        ASSERT_TRUE(QToolTip::isVisible()) << c.where;
        const QRect control(label->mapToGlobal(QPoint(0, 0)), label->size());
        EXPECT_FALSE(tip().intersects(control)) << c.where << ": tip " << tip().y() << "+" << tip().height();
        // Both sides are booleans: true demands a tip wholly under the label, false one that is
        // not. Together with the overlap check, the bottom-edge case leaves only a place above or
        // beside it.
        EXPECT_EQ(tip().top() > control.bottom(), c.below) << c.where;
        EXPECT_TRUE(screen.contains(tip())) << c.where;
        // A change while it shows keeps it off the control.
        face->Label1->SetHint("Hourly bell in 4 min 58 s\nGraveyard in 1 h 49 min 58 s");
        ASSERT_TRUE(QToolTip::isVisible()) << c.where;
        EXPECT_FALSE(tip().intersects(control)) << c.where << " after a change";
        // Restores the first text and hides the tip, so each case starts with the same hint and
        // none showing.
        face->Label1->SetHint("Hourly bell in 4 min 59 s\nGraveyard in 1 h 49 min 59 s");
        QToolTip::hideText();
    }
}

// The handler throws while Qt is dispatching the press. The exception has to be caught before it
// reaches Qt's event loop and reported through the application, where the fixture collects the
// message.
TEST_F(LabelTest, AnExceptionInAMouseHandlerIsShown) {
    face->Label1->OnMouseDown = [](TObject*, TMouseButton, TShiftState, int, int) {
        throw std::runtime_error("bad press");
    };
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(exceptions, std::vector<std::string>{"bad press"});
}

TEST_F(ControlsTest, AnEditsHintOpensBelowItNotOverIt) {
    // An edit has a child object of its own beside the hint's placer: the
    // placer must still be found and installed once.
    panel->Edit1->SetShowHint(true);
    panel->Edit1->SetHint("0 (no reminder) to 299");
    panel->Edit1->SetHint("0 (no reminder) to 7199");
    QLineEdit* edit = LineEdit(panel->Edit1);
    // The pointer is on the edit's top row, so a tip placed just under the pointer would cover the
    // field.
    const QPoint at(4, 0);
    QHelpEvent help(QEvent::ToolTip, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "0 (no reminder) to 7199");
    QRect tip;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("QTipLabel"))
            tip = window->geometry();
    const QRect control(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    EXPECT_GT(tip.top(), control.bottom()) << "tip at " << tip.y() << ", edit ends at " << control.bottom();
    QToolTip::hideText();
}

// Four changes are expected: "5" by code, "57" after typing 7, "5" after Backspace and "" by code.
// The End key changes nothing. The handler reads the text itself, so the new text must already be
// in place when the event runs.
TEST_F(ControlsTest, AnEditsChangeEventFollowsEveryChangeOfItsTextAlsoByCode) {
    std::vector<std::string> changes;
    panel->Edit1->OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, panel->Edit1);
        changes.push_back(panel->Edit1->Text());
    };
    panel->Edit1->SetText("5");
    panel->Edit1->SetText("5"); // the same text raises nothing
    panel->Edit1->SetFocus();
    QTest::keyClick(LineEdit(panel->Edit1), Qt::Key_End);
    QTest::keyClick(LineEdit(panel->Edit1), '7');
    QTest::keyClick(LineEdit(panel->Edit1), Qt::Key_Backspace);
    panel->Edit1->SetText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"5", "57", "5", ""}));
}

// The limit of 3 applies to what the user enters, not to SetText. A QLineEdit's own maximum length
// would cut text set by code and shorten a paste to fit, and both are ruled out here.
TEST_F(ControlsTest, MaxLengthLimitsTypingAndPastingButNotTextSetByCode) {
    TEdit* edit = panel->Edit1;
    QLineEdit* line = LineEdit(edit);
    edit->SetText("1000");
    EXPECT_EQ(edit->Text(), "1000") << "text set by code shows in full";

    edit->SetFocus();
    QTest::keyClick(line, Qt::Key_End);
    QTest::keyClick(line, '5');
    EXPECT_EQ(edit->Text(), "1000") << "typing beyond the limit is refused";
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "100") << "shortening is fine";

    line->selectAll();
    QTest::keyClicks(line, "98765");
    // The 9 replaces the selected text, 8 and 7 fill the field up to three characters, and 6 and 5
    // are refused.
    EXPECT_EQ(edit->Text(), "987") << "typing over a selection stops at the limit";

    line->selectAll();
    QGuiApplication::clipboard()->setText("12345");
    line->paste(); // the context menu's Paste
    EXPECT_EQ(edit->Text(), "987") << "a paste that does not fit is refused whole";
    // The shortcut arrives as a key event, unlike the direct paste() above, so both routes must
    // respect the limit.
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "987");

    QGuiApplication::clipboard()->setText("42");
    line->selectAll();
    line->paste();
    EXPECT_EQ(edit->Text(), "42");
    // "42" and "1234" would make six characters; the whole insertion is refused, not just the part
    // over the limit.
    line->insert("1234"); // any other insertion path
    EXPECT_EQ(edit->Text(), "42");
}

// A key that the length limit refuses sounds the desktop's beep; keys that
// fit, keys the key handler swallows and keys that type nothing stay silent.
struct BeepCase {
    const char* name;
    const char* textBefore; // set by code
    bool selectAll;
    const char* typed;
    const char* textAfter;
    // Counted per refused key, not per string: "45" typed into a full field gives 2.
    int beeps;
};

void PrintTo(const BeepCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedKeys : public ControlsTest, public ::testing::WithParamInterface<BeepCase> {};

TEST_P(RefusedKeys, BeepOnceEachAndChangeNothing) {
    const BeepCase& c = GetParam();
    int beeps = 0;
    app.OnBeep = [&](TObject*) { ++beeps; };
    TEdit* edit = panel->Edit1; // at most 3 characters typed
    // Setting Key to 0 swallows the character. That has to come before the length check: "ab"
    // typed into the full "123" is expected to give no beep, since nothing is left to refuse.
    edit->OnKeyPress = [](TObject*, char& Key) {
        if (Key >= 'a' && Key <= 'z')
            Key = 0;
    };
    edit->SetText(c.textBefore);
    edit->SetFocus();
    QLineEdit* line = LineEdit(edit);
    // Puts the cursor at the end and drops any selection, so typed characters are appended unless
    // the case selects everything next.
    QTest::keyClick(line, Qt::Key_End);
    if (c.selectAll)
        line->selectAll();
    QTest::keyClicks(line, c.typed);
    EXPECT_EQ(edit->Text(), c.textAfter);
    EXPECT_EQ(beeps, c.beeps);
}

// In the second case, 2 and 3 fill "1" up to "123", then 4 and 5 beep once each. With the whole
// text selected, 9 replaces three characters with one and fits. "\b" is typed as the Backspace
// key.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedKeys,
    ::testing::Values(BeepCase{"EveryDigitBeyondTheLimit", "123", false, "45", "123", 2},
                      BeepCase{"TheFirstDigitsFitTheRestBeep", "1", false, "2345", "123", 2},
                      BeepCase{"TypingOverTheWholeTextFits", "123", true, "9", "9", 0},
                      BeepCase{"TextSetByCodeBeyondTheLimit", "1000", false, "5", "1000", 1},
                      BeepCase{"SwallowedLettersAreNoRefusal", "123", false, "ab", "123", 0},
                      BeepCase{"BackspaceAtTheLimitShortens", "123", false, "\b", "12", 0}),
    [](const auto& param) { return std::string(param.param.name); });

// Backspace reaches the handler as character 8 and Ctrl+V as 22, while Left and Delete carry no
// character and bypass it. After "12" loses its 2, Left moves in front of the 1 and Delete removes
// it, so the field is empty when the paste is tried.
TEST_F(ControlsTest, TheKeyEventSeesEachTypedCharacterAndCanSwallowIt) {
    TEdit* edit = panel->Edit1;
    QLineEdit* line = LineEdit(edit);
    std::vector<int> seen;
    edit->OnKeyPress = [&](TObject* Sender, char& Key) {
        EXPECT_EQ(Sender, edit);
        // A plain char may be signed; the cast keeps codes above 127 from turning into negative
        // numbers in the list.
        seen.push_back(static_cast<unsigned char>(Key));
        const bool digit = Key >= '0' && Key <= '9';
        if (!digit && Key != '\b')
            Key = 0;
    };
    edit->SetFocus();
    QTest::keyClicks(line, "1a-2");
    EXPECT_EQ(edit->Text(), "12");
    QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "1");
    QTest::keyClick(line, Qt::Key_Left); // navigation types no character
    QTest::keyClick(line, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "") << "Delete is no character and still works";
    QGuiApplication::clipboard()->setText("77");
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "") << "Ctrl+V is character 22, swallowed by the handler";
    EXPECT_EQ(seen, (std::vector<int>{'1', 'a', '-', '2', 8, 22}));
}

// Key is passed by reference, and what the handler leaves in it is what gets typed: x becomes 9,
// so "1x" yields "19".
TEST_F(ControlsTest, TheKeyEventCanReplaceTheTypedCharacter) {
    panel->Edit1->OnKeyPress = [](TObject*, char& Key) {
        if (Key == 'x')
            Key = '9';
    };
    panel->Edit1->SetFocus();
    QTest::keyClicks(LineEdit(panel->Edit1), "1x");
    EXPECT_EQ(panel->Edit1->Text(), "19");
}

TEST_F(ControlsTest, TheExitEventRunsWhenTheFocusMovesToAnotherControlInTabOrder) {
    int exits = 0;
    panel->Edit1->OnExit = [&](TObject* Sender) {
        EXPECT_EQ(Sender, panel->Edit1);
        ++exits;
    };
    panel->Edit1->SetFocus();
    // Focus can arrive late. Tabbing before it is there would not count as an exit from this edit.
    ASSERT_TRUE(WaitFor([&] { return panel->Edit1->Focused(); }));
    QTest::keyClick(LineEdit(panel->Edit1), Qt::Key_Tab);
    EXPECT_TRUE(panel->Edit2->Focused()) << "Tab follows TabOrder";
    EXPECT_EQ(exits, 1);

    // Tab order from the numbers, not from the order of creation.
    panel->Edit2->SetTabOrder(0);
    panel->Edit1->SetTabOrder(1);
    // The order is now Edit2, Edit1, CheckBox1. The first Tab leaves Edit2, which has no handler
    // here; the second leaves Edit1 and brings the count to 2.
    QTest::keyClick(LineEdit(panel->Edit2), Qt::Key_Tab);
    EXPECT_TRUE(panel->Edit1->Focused());
    QTest::keyClick(LineEdit(panel->Edit1), Qt::Key_Tab);
    EXPECT_TRUE(panel->CheckBox1->Focused());
    EXPECT_EQ(exits, 2);
}

// Qt sends a focus-out event here as well, with the active window as its reason. The exit event
// must tell that from a move to another control, or switching windows would look like the end of
// an entry.
TEST_F(ControlsTest, LosingTheWindowIsNoExitFromTheField) {
    int exits = 0;
    panel->Edit1->OnExit = [&](TObject*) { ++exits; };
    panel->Edit1->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return panel->Edit1->Focused(); }));
    TForm* other = nullptr;
    app.CreateForm(other);
    ShowAndWait(other);
    other->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other->Widget()));
    EXPECT_EQ(exits, 0);
}

// Clicks are expected as true, false, true: checked by code, unchecked by the mouse, then checked
// by the mouse. SetChecked(false) falls between the two clicks, when the box is already unchecked,
// and adds nothing.
TEST_F(ControlsTest, ACheckBoxClickEventFollowsEveryChangeOfStateAlsoByCode) {
    std::vector<bool> clicks;
    panel->CheckBox1->OnClick = [&](TObject* Sender) {
        EXPECT_EQ(Sender, panel->CheckBox1);
        clicks.push_back(panel->CheckBox1->Checked());
    };
    panel->CheckBox1->SetChecked(true);
    panel->CheckBox1->SetChecked(true); // same state: nothing
    QTest::mouseClick(panel->CheckBox1->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    panel->CheckBox1->SetChecked(false);
    QTest::mouseClick(panel->CheckBox1->Widget(), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(clicks, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(qobject_cast<QCheckBox*>(panel->CheckBox1->Widget())->text(), "Swap Day/Night");
}

TEST_F(ControlsTest, ACheckBoxTakesItsTextColourFromItsFontAndShowsTheFormsColour) {
    panel->CheckBox1->Font()->SetColor(0x00FFFFFF);
    EXPECT_EQ(panel->CheckBox1->Widget()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // Beyond its text, the box shows the form's colour: it has no background of its own.
    EXPECT_EQ(PixelColor(panel->Widget(), 10 + 98, 40 + 15), 0x006699CCu);
}

// Only the caption takes the font's colour: the box and its mark keep the
// desktop's colours, legible on any form colour with any text colour.
struct CheckBoxColours {
    const char* name;
    TColor form;
    TColor text;
};

void PrintTo(const CheckBoxColours& c, std::ostream* os) {
    *os << c.name;
}

// Weighted sum of the channels as stored, without undoing gamma. The weights add up to 1, so black
// is 0, white is 1, and the contrast limits below are fractions of that range.
double Lightness(QColor colour) {
    return (0.2126 * colour.redF() + 0.7152 * colour.greenF() + 0.0722 * colour.blueF());
}

class CheckBoxLegibility : public ControlsTest, public ::testing::WithParamInterface<CheckBoxColours> {};

// Compares two pictures that differ only in the tick: pixels that change inside the indicator are
// the mark. Contrasts are taken from what is drawn, so no particular style colours are assumed.
TEST_P(CheckBoxLegibility, TheMarkStandsOutFromItsBoxAndTheBoxFromTheForm) {
    const CheckBoxColours& c = GetParam();
    panel->SetColor(c.form);
    panel->CheckBox1->Font()->SetColor(c.text);
    QWidget* box = panel->CheckBox1->Widget();
    QStyleOptionButton option;
    // The style works out the indicator's place from the option's rectangle and state, so these
    // must be copied from the widget first.
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    ASSERT_EQ(indicator.size(), QSize(13, 13));

    panel->CheckBox1->SetChecked(false);
    const QImage empty = box->grab().toImage();
    panel->CheckBox1->SetChecked(true);
    const QImage ticked = box->grab().toImage();

    const QColor fill = empty.pixelColor(indicator.center());
    double frameContrast = 0;
    for (int x = indicator.left(); x <= indicator.right(); ++x)
        frameContrast = std::max(frameContrast, std::abs(Lightness(empty.pixelColor(x, indicator.top())) -
                                                         Lightness(ColorToQColor(c.form))));
    // Either fill or frame is enough to show the box. On the white form a white fill would have a
    // contrast of 0, and the frame alone would have to exceed 0.2; on navy, lightness about 0.04,
    // the same fill would do by itself.
    const double fillContrast = std::abs(Lightness(fill) - Lightness(ColorToQColor(c.form)));
    EXPECT_GT(std::max(fillContrast, frameContrast), 0.2) << "the box is lost on the form";

    double markContrast = 0;
    int markPixels = 0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y)
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            if (ticked.pixelColor(x, y) != empty.pixelColor(x, y)) {
                ++markPixels;
                markContrast =
                    std::max(markContrast, std::abs(Lightness(ticked.pixelColor(x, y)) - Lightness(fill)));
            }
    // The indicator has 13 x 13 = 169 pixels, so a few stray changes do not pass for a mark.
    EXPECT_GT(markPixels, 10) << "no mark drawn";
    EXPECT_GT(markContrast, 0.5) << "the mark is lost in its box";

    // The caption, beyond the box, is drawn in the font's colour: its pixel
    // farthest from the form's colour is the text colour (give or take the
    // smoothing of the glyphs' edges).
    if (c.text == c.form)
        return;
    const QColor form = ColorToQColor(c.form);
    // The largest difference in one channel. For the clock's colours, form 204,153,102 and text
    // 74,37,0, it is 130.
    const auto distance = [](QColor a, QColor b) {
        return std::max(
            {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
    };
    // Starts at distance 0, so the first pixel that differs from the form replaces it. If no
    // caption were drawn it would stay the form's colour and fail below. The scan begins 5 columns
    // past the indicator to keep the box's own pixels out.
    QColor strongest = form;
    for (int y = 0; y < ticked.height(); ++y)
        for (int x = indicator.right() + 5; x < ticked.width(); ++x)
            if (distance(ticked.pixelColor(x, y), form) > distance(strongest, form))
                strongest = ticked.pixelColor(x, y);
    EXPECT_LE(distance(strongest, ColorToQColor(c.text)), 24) << strongest.name().toStdString();
}

// Both digits and names matter when reading these: with blue in the high byte, 0x00800000 is navy
// and 0x0000FFFF is yellow. WhiteOnWhite checks only the box and its mark, since its caption
// cannot be told from the form.
INSTANTIATE_TEST_SUITE_P(Colours, CheckBoxLegibility,
                         ::testing::Values(CheckBoxColours{"WhiteTextOnNavy", 0x00800000, 0x00FFFFFF},
                                           CheckBoxColours{"TheClocksOwnColours", 0x006699CC, 0x0000254A},
                                           CheckBoxColours{"YellowTextOnBlack", 0x00000000, 0x0000FFFF},
                                           CheckBoxColours{"BlackTextOnWhite", 0x00FFFFFF, 0x00000000},
                                           CheckBoxColours{"WhiteOnWhite", 0x00FFFFFF, 0x00FFFFFF}),
                         [](const auto& param) { return std::string(param.param.name); });

// Setting items and the index by code must stay silent, otherwise a program that fills the box at
// start would take its own choice for the user's. An index of -1 means that nothing is chosen.
TEST_F(ControlsTest, AComboBoxReportsOnlyThePicksOfItsUser) {
    auto* box = new TComboBox(panel);
    box->SetBounds(10, 90, 112, 21);
    int changes = 0;
    box->OnChange = [&changes](TObject*) { ++changes; };
    EXPECT_EQ(box->ItemIndex(), -1);
    box->SetItems({"Desktop's voice", "kal16", "slt"});
    box->SetItemIndex(2);
    EXPECT_EQ(box->Text(), "slt");
    EXPECT_EQ(changes, 0) << "the program's own choice is no pick";

    // The user opens the list and takes its first item with the keys.
    auto* widget = static_cast<QComboBox*>(box->Widget());
    // Home on a closed box jumps straight to the first item, so the index goes from 2 to 0 in a
    // single change.
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Home);
    EXPECT_EQ(box->ItemIndex(), 0);
    EXPECT_EQ(changes, 1);

    // New items leave none chosen until one is set.
    box->SetItems({"only"});
    EXPECT_EQ(box->Items(), std::vector<std::string>{"only"});
    EXPECT_EQ(changes, 1);
}

// The mouse and Click() each raise one event while the button is enabled. Both are tried again
// once it is disabled, so the count must stay at 2; Click() has to respect the enabled state too.
TEST_F(ControlsTest, AButtonRaisesItsClickEventOnlyWhileEnabled) {
    int clicks = 0;
    panel->Button1->OnClick = [&](TObject* Sender) {
        EXPECT_EQ(Sender, panel->Button1);
        ++clicks;
    };
    QTest::mouseClick(panel->Button1->Widget(), Qt::LeftButton);
    panel->Button1->Click();
    panel->Button1->SetEnabled(false);
    QTest::mouseClick(panel->Button1->Widget(), Qt::LeftButton);
    panel->Button1->Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(panel->Button1->Enabled());
    panel->Button1->SetCaption("PM");
    EXPECT_EQ(qobject_cast<QPushButton*>(panel->Button1->Widget())->text(), "PM");
}

TEST_F(ControlsTest, AnEditKeepsItsOwnColoursWhenTheFormsChange) {
    // Cuts the edit loose from the form's font, so the white set on the form next must not reach
    // its text. Its background stays white although the form turns dark; inheriting the font
    // colour would give white on white.
    panel->Edit1->SetParentFont(false); // a font of its own in the description
    panel->SetColor(0x00003162);
    panel->Font()->SetColor(0x00FFFFFF);
    EXPECT_EQ(QColorToColor(panel->Edit1->Widget()->palette().color(QPalette::Base)), 0x00FFFFFFu);
    EXPECT_EQ(QColorToColor(panel->Edit1->Widget()->palette().color(QPalette::Text)), 0u);
}
