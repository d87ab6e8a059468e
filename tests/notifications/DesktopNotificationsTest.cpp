// What the clock sends the desktop's notification service, as a mock service
// (python3-dbusmock, tests/tools/notification_service.py) on a session bus of
// the test's own logs it: the replacement of each notification by the next
// while the service is slow to answer, and names that carry markup.

#include "DesktopNotifications.h"
#include "../tools/WaitFor.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <vector>

namespace {

struct LoggedCall {
    std::string Method;
    // For Notify: the id to replace, the summary and the body.
    unsigned ReplacesId = 0;
    std::string Summary;
    std::string Body;

    bool operator==(const LoggedCall& other) const {
        return Method == other.Method && ReplacesId == other.ReplacesId && Summary == other.Summary &&
               Body == other.Body;
    }
};

void PrintTo(const LoggedCall& call, std::ostream* os) {
    *os << call.Method;
    if (call.Method == "Notify")
        *os << " replacing " << call.ReplacesId << " \"" << call.Summary << "\" \"" << call.Body << "\"";
}

// Qt connects to the session bus at its first use and keeps that connection
// for the program's life: one bus serves every test, each with a service of
// its own on it.
class NotificationService : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        daemon = std::make_unique<QProcess>();
        daemon->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        daemon->start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(daemon->waitForStarted()) << "dbus-daemon is needed (scripts/install-deps.sh)";
        ASSERT_TRUE(daemon->waitForReadyRead(5000));
        address = QString::fromUtf8(daemon->readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }

    static void TearDownTestSuite() {
        daemon->kill();
        daemon->waitForFinished();
        daemon.reset();
    }

    void TearDown() override { StopService(); }

    // The mock service; it owns its name on the bus before this returns.
    void StartService(double replyDelay, const char* capabilities = nullptr) {
        StopService();
        logPath = folder.filePath(QStringLiteral("calls-%1.log").arg(++services));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        service.setProcessEnvironment(environment);
        service.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        QString parameters = QStringLiteral(R"({"reply_delay": %1)").arg(replyDelay);
        if (capabilities)
            parameters += QStringLiteral(R"(, "capabilities": "%1")").arg(capabilities);
        parameters += "}";
        service.start("/usr/bin/python3", {"-m", "dbusmock", "--template", NOTIFICATION_SERVICE_TEMPLATE,
                                           "-l", logPath, "-p", parameters});
        ASSERT_TRUE(service.waitForStarted()) << "python3-dbusmock is needed (scripts/install-deps.sh)";
        // A Python program takes a moment to start.
        ASSERT_TRUE(WaitFor([] { return ServiceOnTheBus(); }, 15000)) << "the mock service never came";
    }

    void StopService() {
        if (service.state() == QProcess::NotRunning)
            return;
        service.kill();
        service.waitForFinished();
        WaitFor([] { return !ServiceOnTheBus(); });
    }

    static bool ServiceOnTheBus() {
        QProcess ask;
        ask.start("dbus-send", {"--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
                                "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                                "string:org.freedesktop.Notifications"});
        ask.waitForFinished(5000);
        return ask.readAllStandardOutput().contains("boolean true");
    }

    // The calls the service got, in order; every text of these tests is one line.
    std::vector<LoggedCall> Calls() const {
        QFile log(logPath);
        std::vector<LoggedCall> calls;
        if (!log.open(QIODevice::ReadOnly))
            return calls;
        static const QRegularExpression notify(
            R"re(^\S+ Notify "[^"]*" (\d+) "[^"]*" "([^"]*)" "([^"]*)" \[)re");
        static const QRegularExpression method(R"(^\S+ (\w+))");
        for (const QString& line : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)) {
            if (const QRegularExpressionMatch call = notify.match(line); call.hasMatch())
                calls.push_back({"Notify", call.captured(1).toUInt(), call.captured(2).toStdString(),
                                 call.captured(3).toStdString()});
            else if (const QRegularExpressionMatch other = method.match(line); other.hasMatch())
                calls.push_back({other.captured(1).toStdString(), 0, {}, {}});
        }
        return calls;
    }

    bool Logged(const std::string& summary) const {
        for (const LoggedCall& call : Calls())
            if (call.Summary == summary)
                return true;
        return false;
    }

    static inline std::unique_ptr<QProcess> daemon;
    static inline QString address;
    QTemporaryDir folder;
    QProcess service;
    QString logPath;
    int services = 0;
};

LoggedCall Notified(unsigned replacesId, const std::string& summary, const std::string& body) {
    return {"Notify", replacesId, summary, body};
}

LoggedCall Called(const std::string& method) {
    return {method, 0, {}, {}};
}

TEST_F(NotificationService, WhileTheFirstAnswerIsAwaitedTheLatestWaitsAndReplacesTheFirst) {
    // Each Notify is answered after half a second: long beside the
    // microseconds the clock takes to send its next ones, even on a busy
    // machine.
    StartService(0.5, "body");
    DesktopNotifier notifier("Talvoran Clock", "talvoran-clock");
    notifier.Notify({"Alarm 1", "Game time 0:00"});
    ASSERT_TRUE(WaitFor([&] { return Logged("Alarm 1"); }));
    notifier.Notify({"Alarm 2", "Game time 0:00"});
    notifier.Notify({"Alarm 3", "Game time 0:00"});
    ASSERT_EQ(notifier.LastId(), 0u) << "answered already: the test came too late";
    ASSERT_TRUE(WaitFor([&] { return notifier.LastId() != 0; }));
    // One more while "Alarm 3" is still unanswered: it goes after it, and the
    // service has read everything sent before once it logs it.
    notifier.Notify({"Alarm 4", "Game time 0:01"});
    ASSERT_TRUE(WaitFor([&] { return Logged("Alarm 4"); }));
    EXPECT_EQ(Calls(),
              (std::vector<LoggedCall>{Called("GetCapabilities"), Notified(0, "Alarm 1", "Game time 0:00"),
                                       Notified(1, "Alarm 3", "Game time 0:00"),
                                       Notified(1, "Alarm 4", "Game time 0:01")}));
    EXPECT_TRUE(WaitFor([&] { return notifier.LastId() == 1; }));
}

TEST_F(NotificationService, NoticesOfTheirOwnAreEachSentReplacingNoneAndDeliveredBeforeTheEnd) {
    // Answered half a second late, as above: four answers take two seconds.
    StartService(0.5, "body");
    DesktopNotifier notifier("Talvoran Clock", "talvoran-clock");
    notifier.Notify({"Alarm 1", "Game time 0:00"});
    ASSERT_TRUE(WaitFor([&] { return Logged("Alarm 1"); }));
    notifier.Notify({"Alarms not saved", "The disk is full.", 2, true});
    notifier.Notify({"Alarm 2", "Game time 0:01"});
    notifier.Notify({"Preferences not saved", "The disk is full.", 2, true});
    // As the program does at its end: nothing waits any more once it returns.
    notifier.Deliver(5000);
    EXPECT_EQ(Calls(),
              (std::vector<LoggedCall>{Called("GetCapabilities"), Notified(0, "Alarm 1", "Game time 0:00"),
                                       Notified(0, "Alarms not saved", "The disk is full."),
                                       Notified(0, "Preferences not saved", "The disk is full."),
                                       Notified(1, "Alarm 2", "Game time 0:01")}));
    EXPECT_EQ(notifier.LastId(), 1u) << "the alarms' notification is the one the next replaces";
}

TEST_F(NotificationService, ABodyIsEscapedForAServiceThatReadsMarkupAndSentAsItIsToOneThatDoesNot) {
    const std::string name = "<b>Tom & Jerry</b> <img src=x>";
    const struct {
        const char* capabilities; // none: the template's, body-markup among them
        std::string body;
    } cases[] = {
        {nullptr, "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt; &lt;img src=x&gt; in 20 s"},
        {"body actions", name + " in 20 s"},
    };
    for (const auto& c : cases) {
        StartService(0, c.capabilities);
        DesktopNotifier notifier("Talvoran Clock", "talvoran-clock");
        notifier.Notify({name, name + " in 20 s"});
        ASSERT_TRUE(WaitFor([&] { return notifier.LastId() != 0; }));
        // The summary is plain text to every service.
        EXPECT_EQ(Calls(), (std::vector<LoggedCall>{Called("GetCapabilities"), Notified(0, name, c.body)}))
            << (c.capabilities ? c.capabilities : "the template's capabilities");
    }
}

TEST(EscapeBodyMarkup, TurnsTheThreeMarkupCharactersIntoEntitiesAndKeepsEverythingElse) {
    EXPECT_EQ(EscapeBodyMarkup("a<b>&c;\"d\" 'e' &amp; 釣り\n"),
              "a&lt;b&gt;&amp;c;\"d\" 'e' &amp;amp; 釣り\n");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
