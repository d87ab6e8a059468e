#pragma once

// A system bus of the test's own: a dbus-daemon that dies with the test, and
// DBUS_SYSTEM_BUS_ADDRESS pointing at it, which Qt reads when the code under
// test first reaches for the system bus. A test plays the system's services
// on it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

class PrivateSystemBus : public ::testing::Test {
protected:
    void SetUp() override {
        daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon.waitForStarted()) << "dbus-daemon is needed (scripts/install-deps.sh)";
        ASSERT_TRUE(daemon.waitForReadyRead(5000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
    }

    void TearDown() override {
        daemon.kill();
        daemon.waitForFinished();
    }

    // The environment of a program that plays a service on this bus.
    QProcessEnvironment OnThisBus() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
        return environment;
    }

    QProcess daemon;
    QString address;
};
