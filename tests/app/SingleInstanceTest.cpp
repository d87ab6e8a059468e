// One clock per settings file: the name a settings file claims, and what a
// second start with the same file finds.
#include "SingleInstance.h"
#include "../tools/WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath("clock/sub"));
        ASSERT_TRUE(QFile::link(folder.filePath("clock"), folder.filePath("link")));
        settings = Path("clock/TalvoranClock.cfg");
    }
    std::string Path(const char* relative) const { return folder.filePath(relative).toStdString(); }

    QTemporaryDir folder;
    std::string settings;
};

TEST_F(SingleInstanceTest, EverySpellingOfTheSettingsPathGivesTheSameName) {
    const std::string name = SingleInstance::NameFor(settings);
    for (const char* spelling :
         {"clock/./TalvoranClock.cfg", "clock/sub/../TalvoranClock.cfg", "link/TalvoranClock.cfg"})
        EXPECT_EQ(SingleInstance::NameFor(Path(spelling)), name) << spelling;
    for (const char* other :
         {"clock/sub/TalvoranClock.cfg", "clock/TalvoranClock.cfg.bak", "TalvoranClock.cfg"})
        EXPECT_NE(SingleInstance::NameFor(Path(other)), name) << other;
}

TEST_F(SingleInstanceTest, ALaterStartWithTheSameFileCallsTheFirstAndAnotherFileRunsAlongside) {
    auto first = std::make_unique<SingleInstance>(settings);
    ASSERT_TRUE(first->First());
    int calls = 0;
    first->OnCalled = [&] { ++calls; };

    SingleInstance second(Path("link/TalvoranClock.cfg"));
    EXPECT_FALSE(second.First());
    EXPECT_TRUE(WaitFor([&] { return calls == 1; })) << "the running clock was not called";

    SingleInstance elsewhere(Path("clock/sub/TalvoranClock.cfg"));
    EXPECT_TRUE(elsewhere.First());
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);

    // A clock that ends leaves nothing behind: the next start is the first.
    first.reset();
    SingleInstance next(settings);
    EXPECT_TRUE(next.First());
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
