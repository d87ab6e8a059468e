#include "VclTestSupport.h"

#include <QAction>
#include <QMenu>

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
    void SetUp() override { app.CreateForm(form); }
    QMenu* menu() { return form->PopupMenu1->Menu(); }
    TMenuOwner* form = nullptr;
};

} // namespace

TEST_F(MenusTest, ItemsBecomeNamedActionsWithAcceleratorsAndSeparators) {
    EXPECT_EQ(menu()->objectName(), "PopupMenu1");
    const auto actions = menu()->actions();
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
    QTest::keyClick(menu(), Qt::Key_Q);
    EXPECT_TRUE(WaitFor([&] { return quits == 1; }));
    EXPECT_FALSE(menu()->isVisible());
}

TEST_F(MenusTest, AClickWithTheMouseOnAnItemRunsIt) {
    int alarms = 0;
    form->Alarms1->OnClick = [&](TObject*) { ++alarms; };
    form->PopupMenu1->Popup(300, 200);
    ASSERT_TRUE(WaitFor([&] { return menu()->isVisible(); }));
    const QRect item = menu()->actionGeometry(form->Alarms1->Action());
    QTest::mouseClick(menu(), Qt::LeftButton, {}, item.center());
    EXPECT_TRUE(WaitFor([&] { return alarms == 1; }));
}

TEST_F(MenusTest, ADisabledItemDoesNothingAndAFailingOneIsShown) {
    int clicks = 0;
    form->Alarms1->OnClick = [&](TObject*) { ++clicks; };
    form->Alarms1->SetEnabled(false);
    form->Alarms1->Click();
    form->Alarms1->Action()->trigger();
    EXPECT_EQ(clicks, 0);

    form->Quit1->OnClick = [](TObject*) { throw std::runtime_error("quit failed"); };
    form->Quit1->Action()->trigger();
    EXPECT_EQ(exceptions, std::vector<std::string>{"quit failed"});
}

TEST_F(MenusTest, AnItemDestroyedBeforeItsMenuLeavesIt) {
    auto extra = std::make_unique<TMenuItem>(nullptr);
    extra->SetCaption("E&xtra");
    form->PopupMenu1->Items()->Add(extra.get());
    EXPECT_EQ(menu()->actions().size(), 6);
    extra.reset();
    EXPECT_EQ(menu()->actions().size(), 5);
    EXPECT_EQ(form->PopupMenu1->Items()->Count(), 5);
}
