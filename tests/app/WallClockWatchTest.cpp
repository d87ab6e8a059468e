// What tells the clock that the wall clock jumped: a new time zone file and
// logind's word after a suspend. (The third source, the kernel's notice that
// the system time was set, cannot be raised without setting the machine's
// clock; the window tests cover what the clock does with any of them.)

#include "WallClockWatch.h"
#include "../tools/PrivateSystemBus.h"
#include "../tools/WaitFor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

int WaitedCount(const int& count, int atLeast, int timeoutMs = 2000) {
    WaitFor([&] { return count >= atLeast; }, timeoutMs);
    QTest::qWait(50); // and nothing more after it
    return count;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(WallClockWatch, ANewTimeZoneFileIsNoticedAndOtherFilesAreNot) {
    QTemporaryDir etc;
    ASSERT_TRUE(etc.isValid());
    ASSERT_TRUE(WriteFile(etc.filePath("localtime"), "TZif old"));
    int changes = 0;
    WallClockWatch watch([&changes] { ++changes; }, etc.path().toStdString());

    ASSERT_TRUE(WriteFile(etc.filePath("hostname"), "elsewhere"));
    ASSERT_TRUE(QFile::rename(etc.filePath("hostname"), etc.filePath("hostname.old")));
    EXPECT_EQ(WaitedCount(changes, 1, 300), 0) << "another file of the folder";

    // As the desktop's time settings do it: a new link renamed over the old.
    ASSERT_TRUE(QFile::link("/usr/share/zoneinfo/Asia/Kolkata", etc.filePath(".localtime.new")));
    ASSERT_EQ(std::rename(etc.filePath(".localtime.new").toLocal8Bit().constData(),
                          etc.filePath("localtime").toLocal8Bit().constData()),
              0);
    EXPECT_EQ(WaitedCount(changes, 1), 1) << "replaced by a rename";

    ASSERT_TRUE(QFile::remove(etc.filePath("localtime")));
    ASSERT_TRUE(WriteFile(etc.filePath("localtime"), "TZif new"));
    EXPECT_GE(WaitedCount(changes, 2), 2) << "removed and written anew";
}

// A system bus of its own, on which the test plays logind.
class LogindBus : public PrivateSystemBus {
protected:
    void TearDown() override {
        QDBusConnection::disconnectFromBus("logind");
        PrivateSystemBus::TearDown();
    }

    void SendPrepareForSleep(bool start) {
        QDBusConnection logind = QDBusConnection::connectToBus(address, "logind");
        ASSERT_TRUE(logind.isConnected());
        logind.registerService("org.freedesktop.login1");
        QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/login1",
                                                         "org.freedesktop.login1.Manager", "PrepareForSleep");
        signal << start;
        ASSERT_TRUE(logind.send(signal));
    }
};

TEST_F(LogindBus, TheEndOfASuspendIsNoticedAndItsStartIsNot) {
    int changes = 0;
    QTemporaryDir etc;
    WallClockWatch watch([&changes] { ++changes; }, etc.path().toStdString());
    watch.WatchResume();
    watch.WatchResume(); // once is enough, however often asked

    SendPrepareForSleep(true);
    EXPECT_EQ(WaitedCount(changes, 1, 300), 0) << "going to sleep";
    SendPrepareForSleep(false);
    EXPECT_EQ(WaitedCount(changes, 1), 1) << "woken up";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
