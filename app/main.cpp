// Talvoran Clock: the start-up sequence.

#include "ClockPreferences.h"
#include "CommandLine.h"
#include "PlaySound.h"
#include "PlayersLanguage.h"
#include "QtDiagnostics.h"
#include "Seams.h"
#include "SessionEnd.h"
#include "SingleInstance.h"
#include "Speech.h"
#include "Unit1.h"
#include "Unit4.h"
#include "WallClockWatch.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    // The player's language first: the command line answers in it too.
    UsePlayersLanguage(LoadDisplayLanguage(PreferencesPathBeside(ClockSettingsFiles().Load)), std::cerr);
    // A status report, help or version needs no window: answer before any is made.
    if (const std::optional<int> status = RunCommandLine(argc, argv, std::cout, std::cerr))
        return *status;

    try {
        SendDiagnosticsToQtLog();
        // The scale must be known before the first window exists.
        const SettingsPaths settings = ClockSettingsFiles();
        if (const std::optional<double> scale = LoadDisplayScale(PreferencesPathBeside(settings.Load)))
            UseDisplayScale(*scale);
        Application->Initialize();
        InstallPlayersLanguage();
        Application->SetTitle("Talvoran Clock");
        Application->SetIconFromFile(":/talvoran-clock.png");
        // A second clock on the same settings file would sound every alarm
        // twice and overwrite the other's settings: the running one comes
        // forward instead.
        SingleInstance instance(settings.Save.value_or(settings.Load));
        if (!instance.First())
            return 0;
        instance.OnCalled = BringClockForward;
        instance.OnStateAsked = LiveStatus;
        instance.OnImportAsked = ReadOwnAlarmsForCommand;
        instance.OnClickThroughAsked = SetClickThroughForCommand;
        // The clock wakes when a game minute starts; a jump of the wall clock
        // in between gets its tick at once.
        WallClockWatch wallClock([] {
            if (Form1)
                Form1->TickSoon();
        });
        // The options and alarms panels are made when first opened: nothing
        // of theirs stands between the start and the clock's first frame.
        Application->CreateForm(Form1);
        Application->CreateForm(Form4);
        // The sound libraries load in the background two seconds after the
        // start: out of the way of the first frame, and ready before an alarm
        // that falls due soon after it.
        QTimer::singleShot(2000, [] { PrepareSound(); });
        // Only now: a session end while the clock is still starting (an
        // exception box of a failed first start included) ends it at once,
        // saving nothing, so the next start searches for the sounds again.
        SessionEnd sessionEnd(CloseClockForSessionEnd, SaveClockAtExit);
        Application->Run();
    } catch (const std::exception& E) {
        Application->ShowException(E);
    }
    DeliverWaitingNotifications();
    // Everything is saved and the channel closed by now. A speech thread left
    // inside a speech service that did not let go would still be running Qt's
    // code while the program's libraries tear down their globals, and the
    // sound library of Qt's speech may abort in its own tear-down: end without
    // it. Only the program's own streams are flushed: the speech service's
    // reader thread holds the lock of its socket's stream while it waits for
    // an answer, and flushing every stream would wait with it.
    if (SpeechLeftBehind() || SpeechModuleLoaded()) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
    }
    return 0;
}
