/*
 * Checks how components own, release and name one another. Destructors write names into a vector
 * shared by the test, so the order of destruction can be compared as a list. Deleting an owned
 * component early shows what its owner still holds.
 */
#include "VclTestSupport.h"

#include <QTimer>

namespace {

// Logs its own destruction.
class TLogged : public TComponent {
public:
    TLogged(TComponent* Owner, std::string name, std::vector<std::string>& log)
        : TComponent(Owner), log_(log) {
        SetName(name);
    }
    ~TLogged() override { log_.push_back(Name()); }

private:
    // Held by reference, so the vector must be declared before the components and outlive them.
    std::vector<std::string>& log_;
};

} // namespace

TEST(ClassesTest, AnOwnerDestroysItsComponentsNewestFirst) {
    std::vector<std::string> log;
    {
        TLogged owner(nullptr, "Form1", log);
        new TLogged(&owner, "Label1", log);
        auto* timer = new TLogged(&owner, "Timer1", log);
        // Owned by the timer, so it is missing from the owner's count of 3 and is logged straight
        // after Timer1.
        new TLogged(timer, "Inner", log);
        new TLogged(&owner, "PopupMenu1", log);
        EXPECT_EQ(owner.ComponentCount(), 3);
        EXPECT_EQ(owner.FindComponent("Timer1"), timer);
        EXPECT_EQ(owner.FindComponent("Nothing"), nullptr);
        EXPECT_EQ(owner.Components(0)->Name(), "Label1");
    }
    // The owner's own destructor body runs first, then its components go.
    EXPECT_EQ(log, (std::vector<std::string>{"Form1", "PopupMenu1", "Timer1", "Inner", "Label1"}));
}

TEST(ClassesTest, AComponentDestroyedEarlyLeavesItsOwner) {
    std::vector<std::string> log;
    TLogged owner(nullptr, "Form1", log);
    {
        auto early = std::make_unique<TLogged>(nullptr, "Detached", log);
        (void)early;
    }
    // A component that the owner holds, destroyed by someone else first.
    TComponent* label = new TLogged(&owner, "Label1", log);
    new TLogged(&owner, "Label2", log);
    // The owner still lists this label; if its deletion did not remove it there, the owner would
    // delete it a second time when the test ends.
    std::unique_ptr<TComponent> takenBack(label);
    takenBack.reset();
    EXPECT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0)->Name(), "Label2");
}

TEST(ClassesTest, TheNameIsTheQtObjectName) {
    TTimer timer(nullptr);
    timer.SetName("Timer1");
    EXPECT_EQ(timer.QtObject()->objectName(), "Timer1");
    TComponent plain(nullptr);
    plain.SetName("Plain");
    EXPECT_EQ(plain.Name(), "Plain");
    EXPECT_EQ(plain.QtObject(), nullptr);
}
