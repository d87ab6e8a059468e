/*
 * Drives popup menus from the Qt side and checks what reaches the program's side. The forms build
 * their menus in their constructors, and the tests then trigger actions, press keys or click in
 * the open menu and watch the OnClick handlers, the check marks and the item counts. Later
 * fixtures attach the same menu to a label or to a form, and use the menu's screen position to
 * tell which control it was opened for.
 */
#include "VclTestSupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include <optional>
#include <stdexcept>

namespace {

// The clock's menu: Alarms, a separator, Options, a separator, Quit.
class TMenuOwner : public TForm {
public:
    explicit TMenuOwner(TComponent* Owner) : TForm(Owner) {
        PopupMenu1 = new TPopupMenu(this);
        PopupMenu1->SetName("PopupMenu1");
        Alarms1 = Item("Alarms1", "&Alarms");
        N2 = Item("N2", "-");
        Options1 = Item("Options1", "&Options");
        N1 = Item("N1", "-");
        Quit1 = Item("Quit1", "&Quit");
    }
    // Appends to PopupMenu1, which must therefore exist before the first call. The order of the
    // calls is the order in the menu: Options1 comes third and is found again as Items(2) and as
    // the third action.
    TMenuItem* Item(const char* name, const char* caption) {
        auto* item = new TMenuItem(this);
        item->SetName(name);
        item->SetCaption(caption);
        PopupMenu1->Items()->Add(item);
        return item;
    }
    TPopupMenu* PopupMenu1;
    TMenuItem *Alarms1, *N2, *Options1, *N1, *Quit1;
};

class MenusTest : public VclTest {
protected:
    // CreateForm fills in the pointer, so menu() may be used only after this has run.
    void SetUp() override { app.CreateForm(form); }
    QMenu* menu() { return form->PopupMenu1->Menu(); }
    TMenuOwner* form = nullptr;
};

} // namespace

TEST_F(MenusTest, ItemsBecomeNamedActionsWithAcceleratorsAndSeparators) {
    EXPECT_EQ(menu()->objectName(), "PopupMenu1");
    const auto actions = menu()->actions();
    // An assertion that stops the test, because the lines below index the list up to 4.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->objectName(), "Alarms1");
    EXPECT_EQ(actions[0]->text(), "&Alarms");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_EQ(actions[4]->text(), "&Quit");
    EXPECT_TRUE(form->N1->IsLine());
    EXPECT_EQ(form->PopupMenu1->Items()->Count(), 5);
    EXPECT_EQ(form->PopupMenu1->Items()->Items(2), form->Options1);
}

TEST_F(MenusTest, ChoosingAnItemRunsItsClickEventAndLeavesTheCheckMarkToTheProgram) {
    int clicks = 0;
    form->Options1->OnClick = [&](TObject* Sender) {
        EXPECT_EQ(Sender, form->Options1);
        ++clicks;
    };
    QAction* options = form->Options1->Action();
    EXPECT_FALSE(options->isCheckable()) << "an unchecked item shows no check box";

    options->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(form->Options1->Checked());
    EXPECT_FALSE(options->isChecked());

    form->Options1->SetChecked(true);
    EXPECT_TRUE(options->isChecked()) << "the check mark shows";
    // Qt flips a checkable action each time it is triggered. Left to itself, this second trigger
    // would clear the mark that the program has just set.
    options->trigger();
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(form->Options1->Checked()) << "choosing does not toggle it";
    EXPECT_TRUE(options->isChecked());
}

TEST_F(MenusTest, PopupOpensTheMenuAtThePointAndAnAcceleratorChoosesAnItem) {
    int quits = 0;
    form->Quit1->OnClick = [&](TObject*) { ++quits; };
    form->PopupMenu1->Popup(300, 200);
    ASSERT_TRUE(WaitFor([&] { return menu()->isVisible(); }));
    EXPECT_EQ(menu()->pos(), QPoint(300, 200));
    // The menu is open and has the keyboard, so the letter marked in "&Quit" chooses the item
    // without Alt.
    QTest::keyClick(menu(), Qt::Key_Q);
    EXPECT_TRUE(WaitFor([&] { return quits == 1; }));
    EXPECT_FALSE(menu()->isVisible());
}

TEST_F(MenusTest, AClickWithTheMouseOnAnItemRunsIt) {
    int alarms = 0;
    form->Alarms1->OnClick = [&](TObject*) { ++alarms; };
    form->PopupMenu1->Popup(300, 200);
    ASSERT_TRUE(WaitFor([&] { return menu()->isVisible(); }));
    // The rectangle is in the menu's own coordinates, which is what mouseClick expects. It is
    // asked for once the menu is visible and its items have been laid out.
    const QRect item = menu()->actionGeometry(form->Alarms1->Action());
    QTest::mouseClick(menu(), Qt::LeftButton, {}, item.center());
    EXPECT_TRUE(WaitFor([&] { return alarms == 1; }));
}

TEST_F(MenusTest, ADisabledItemDoesNothingAndAFailingOneIsShown) {
    int clicks = 0;
    form->Alarms1->OnClick = [&](TObject*) { ++clicks; };
    form->Alarms1->SetEnabled(false);
    form->Alarms1->Click();
    // Click() comes from code and trigger() from the Qt side; a disabled item has to ignore both
    // routes.
    form->Alarms1->Action()->trigger();
    EXPECT_EQ(clicks, 0);

    form->Quit1->OnClick = [](TObject*) { throw std::runtime_error("quit failed"); };
    // The exception must not come out of trigger(): its message is expected in the list of
    // exceptions, and the test carries on.
    form->Quit1->Action()->trigger();
    EXPECT_EQ(exceptions, std::vector<std::string>{"quit failed"});
}

TEST_F(MenusTest, AnItemDestroyedBeforeItsMenuLeavesIt) {
    // With no owner, the item's life is in the test's hands: the menu gets a bare pointer and must
    // forget it when reset() destroys the item. The sixth action has to go from the Qt menu and
    // from Items() alike, or either would keep a dangling pointer.
    auto extra = std::make_unique<TMenuItem>(nullptr);
    extra->SetCaption("E&xtra");
    form->PopupMenu1->Items()->Add(extra.get());
    EXPECT_EQ(menu()->actions().size(), 6);
    extra.reset();
    EXPECT_EQ(menu()->actions().size(), 5);
    EXPECT_EQ(form->PopupMenu1->Items()->Count(), 5);
}

namespace {

// The clock: a face filling the frameless window carries the menu, the form
// itself has none. The panel: the form carries the menu, a check box has the
// focus.
class TFaceWithMenu : public TMenuOwner {
public:
    explicit TFaceWithMenu(TComponent* Owner) : TMenuOwner(Owner) {
        SetBorderStyle(bsNone);
        SetBounds(300, 200, 128, 32);
        Label1 = new TLabel(this);
        Label1->SetAutoSize(false);
        // One pixel in from a window at 300,200 puts the label's corner at 301,201 on the screen,
        // the point where the tests expect its menu.
        Label1->SetBounds(1, 1, 126, 30);
        Label1->SetPopupMenu(PopupMenu1);
    }
    TLabel* Label1;
};

class TPanelWithMenu : public TMenuOwner {
public:
    explicit TPanelWithMenu(TComponent* Owner) : TMenuOwner(Owner) {
        SetBorderStyle(bsNone);
        SetBounds(300, 232, 128, 134);
        // The menu hangs on the form while the key goes to the check box, so the search for a menu
        // has to climb from the focused control to its parent.
        SetPopupMenu(PopupMenu1);
        CheckBox1 = new TCheckBox(this);
        CheckBox1->SetBounds(16, 46, 109, 17);
        CheckBox1->SetTabOrder(0);
    }
    TCheckBox* CheckBox1;
};

struct MenuKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool opens;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of its raw bytes.
void PrintTo(const MenuKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuKeys : public VclTest, public ::testing::WithParamInterface<MenuKeyCase> {
protected:
    void SetUp() override {
        app.CreateForm(face);
        app.CreateForm(panel);
    }
    // Presses the key in an active window and tells where a menu opened.
    std::optional<QPoint> PressIn(TForm* form, QWidget* receiver) {
        ShowAndWait(form);
        form->Widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
        QTest::keyClick(receiver, GetParam().key, GetParam().modifiers);
        // The cast is unchecked: it holds because both forms passed in derive from TMenuOwner.
        QMenu* menu = static_cast<TMenuOwner*>(form)->PopupMenu1->Menu();
        // The keys that open nothing use up this whole limit, twice for each such case, so a
        // longer one slows the suite.
        if (!WaitFor([&] { return menu->isVisible(); }, 300))
            return std::nullopt;
        // The position is read first and the menu closed after it; a popup left open would take
        // the key meant for the next form.
        const QPoint at = menu->pos();
        menu->close();
        return at;
    }
    TFaceWithMenu* face = nullptr;
    TPanelWithMenu* panel = nullptr;
};

TEST_P(MenuKeys, OpenTheMenuOfTheClockFaceAndOfAPanelAtTheirTopLeft) {
    const auto onFace = PressIn(face, face->Widget());
    // The comma expression gives the check box the focus before its widget is passed on as the
    // receiver of the key.
    const auto onPanel = PressIn(panel, (panel->CheckBox1->SetFocus(), panel->CheckBox1->Widget()));
    if (!GetParam().opens) {
        EXPECT_EQ(onFace, std::nullopt);
        EXPECT_EQ(onPanel, std::nullopt);
        return;
    }
    EXPECT_EQ(onFace, QPoint(301, 201)) << "at the face's top-left corner";
    EXPECT_EQ(onPanel, QPoint(300, 232)) << "at the panel's top-left corner";
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuKeys,
                         ::testing::Values(MenuKeyCase{"MenuKey", Qt::Key_Menu, Qt::NoModifier, true},
                                           MenuKeyCase{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier, true},
                                           MenuKeyCase{"F10Alone", Qt::Key_F10, Qt::NoModifier, false},
                                           MenuKeyCase{"CtrlF10", Qt::Key_F10, Qt::ControlModifier, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// On X11 the Menu key arrives as a keyboard context-menu request first and
// then as the key, which by then goes to the open menu: one menu.
TEST_F(MenusTest, AKeyboardContextMenuRequestOpensTheMenuOnce) {
    TFaceWithMenu* face = nullptr;
    app.CreateForm(face);
    ShowAndWait(face);
    int shown = 0;
    // Counting aboutToShow also catches a second opening that isVisible() could not tell from the
    // first.
    QObject::connect(face->PopupMenu1->Menu(), &QMenu::aboutToShow, [&] { ++shown; });
    // The request names the point 5,5 in the window, 305,205 on the screen, yet the menu is
    // expected at 301,201: a keyboard request is placed by the control and not by the event's
    // position.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              face->Widget()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(face->Widget(), &request);
    ASSERT_TRUE(WaitFor([&] { return face->PopupMenu1->Menu()->isVisible(); }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Menu);
    // Gives a second opening that comes late the time to be counted.
    QTest::qWait(50);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(face->PopupMenu1->Menu()->pos(), QPoint(301, 201));
}

} // namespace
