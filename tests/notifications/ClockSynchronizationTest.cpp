// Whether the system clock is synchronised, as the system's time service says
// on a system bus of the test's own: a mock service (python3-dbusmock's
// timedated template) that says no, then yes, then goes away.

#include "ClockSynchronization.h"
#include "../tools/PrivateSystemBus.h"
#include "../tools/WaitFor.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

namespace {

using namespace std::chrono_literals;

class TimeServiceBus : public PrivateSystemBus {
protected:
    void TearDown() override {
        StopTimeService();
        PrivateSystemBus::TearDown();
    }

    void StartTimeService(bool synchronized) {
        timeService.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        timeService.setProcessEnvironment(OnThisBus());
        timeService.start("/usr/bin/python3", {"-m", "dbusmock", "--template", "timedated", "-p",
                                               synchronized ? R"({"NTP": true})" : R"({"NTP": false})"});
        ASSERT_TRUE(timeService.waitForStarted()) << "python3-dbusmock is needed (scripts/install-deps.sh)";
    }

    // The mock's SetNTP sets what NTPSynchronized says too.
    void SayTimeIsSynchronized(bool synchronized) const {
        QProcess send;
        send.setProcessEnvironment(OnThisBus());
        send.start("dbus-send", {"--system", "--print-reply", "--dest=org.freedesktop.timedate1",
                                 "/org/freedesktop/timedate1", "org.freedesktop.timedate1.SetNTP",
                                 synchronized ? "boolean:true" : "boolean:false", "boolean:false"});
        ASSERT_TRUE(send.waitForFinished(10000));
        ASSERT_EQ(send.exitCode(), 0) << send.readAllStandardError().toStdString();
    }

    void StopTimeService() {
        timeService.kill();
        timeService.waitForFinished();
    }

    QProcess timeService;
};

TEST_F(TimeServiceBus, TheClockLearnsWhatTheTimeServiceSaysWhenItSaysItAndNothingWithoutOne) {
    // A short interval stands in for the clock's minute.
    ClockSynchronization synchronization(50ms);
    EXPECT_EQ(synchronization.Synchronized(), std::nullopt) << "an answer before the loop ran";
    // No service on the bus: several questions go unanswered (each error
    // comes back within milliseconds; 300 ms is six intervals).
    QTest::qWait(300);
    EXPECT_EQ(synchronization.Synchronized(), std::nullopt);
    EXPECT_EQ(ClockSynchronizedNow(250ms), std::nullopt);

    StartTimeService(false);
    // The service takes a moment to start (a Python program).
    EXPECT_TRUE(WaitFor([&] { return synchronization.Synchronized() == false; }, 15000));
    EXPECT_EQ(ClockSynchronizedNow(2000ms), false);

    SayTimeIsSynchronized(true);
    EXPECT_TRUE(WaitFor([&] { return synchronization.Synchronized() == true; }));
    EXPECT_EQ(ClockSynchronizedNow(2000ms), true);

    StopTimeService();
    EXPECT_TRUE(WaitFor([&] { return !synchronization.Synchronized(); }));
    EXPECT_EQ(ClockSynchronizedNow(250ms), std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
