#pragma once

// What every window test needs: the windows started as the program starts
// them (or with every panel made up front), in a folder of their own, through
// the clock's seams: a clock that the test sets, sounds and notifications that
// are recorded instead of played or sent, dialogs answered from a queue, and
// exceptions collected (or left to the real box).

#define QTEST_QPA_MOUSE_HANDLING // mouse events travel through the window, as a user's do

#include "../tools/DialogAnswers.h"
#include "../tools/WaitFor.h"
#include "ClockState.h"
#include "ClockWindowLink.h"
#include "LocalTime.h"
#include "Seams.h"
#include "SettingsFile.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include "../tools/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The 0x00BBGGRR value of a pixel of a widget as it paints itself.
inline TColor PixelColor(const QImage& image, int x, int y) {
    return QColorToColor(image.pixelColor(x, y));
}

// The tooltip Qt shows now: a label of its own; none while none shows.
inline QLabel* ShownTooltip() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(window);
            label && label->inherits("QTipLabel") && label->isVisible())
            return label;
    return nullptr;
}

// A label's text as the player reads it: for text the label takes for rich
// text, what the markup leaves of it.
inline std::string TextAsShown(const QLabel& label) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!rich)
        return label.text().toStdString();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText().toStdString();
}

// A settings record's window part, captured when the record is read back.
class RecordedWindow : public ClockWindowLink {
public:
    WindowBlock ReadWindowBlock() const override { return block; }
    void ApplyWindowBlock(const WindowBlock& b) override { block = b; }
    SwitchStates ReadSwitches() const override { return {}; }
    WindowBlock block;
};

struct SavedSettings {
    ClockState state;
    WindowBlock window;
};

// The local clock in UTC for one test, the zone before it restored after it:
// the tests' wall-clock readings then map to moments without summer time.
class UtcForTheTest : public ScopedTimeZone {
public:
    UtcForTheTest() : ScopedTimeZone("UTC0") {}
};

class ClockFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        configPath = folder.filePath("TalvoranClock.cfg").toStdString();
        // No game installation: the discovery finds nothing unless a test
        // builds a prefix of its own.
        wineprefix = folder.filePath("wineprefix").toStdString();
        setenv("WINEPREFIX", wineprefix.c_str(), 1);
        // Nor do the launchers' prefixes of the user who runs the tests.
        home = folder.filePath("home").toStdString();
        if (const char* own = getenv("HOME"))
            ownHome = own;
        setenv("HOME", home.c_str(), 1);
        settingsFiles = SettingsPaths(configPath);
        Seams seams;
        seams.SettingsFiles = [this] { return settingsFiles; };
        seams.PlaySound = [this](const std::string& path, ClockSound how) {
            switch (how) {
            case ClockSound::AlarmOverReminder:
                ++alarmsOverReminder;
                [[fallthrough]];
            case ClockSound::Alarm:
                played.push_back(path);
                soundPlaying = soundPlaying || soundsPlayOn;
                break;
            case ClockSound::Reminder:
                reminders.emplace_back(LocalTimeText(), path);
                break;
            }
        };
        seams.SoundPlaying = [this] { return soundPlaying; };
        seams.Speak = [this](const SpokenWarning& warning) { spoken.push_back(warning); };
        seams.AskVoices =
            [this](std::function<void(const std::vector<std::string>&, const std::string&)> answer) {
                // Answered later, as the speech thread does.
                QTimer::singleShot(0, [this, answer] { answer(speechVoices, speechProblem); });
            };
        seams.Notify = [this](const DesktopNotification& notification) { notified.push_back(notification); };
        seams.ClockSynchronized = [this] { return clockSynchronized; };
        seams.LocalTime = [this] {
            ++clockReads;
            if (clockFault) {
                clockFault = false;
                throw std::runtime_error("The clock could not be read");
            }
            SYSTEMTIME now{};
            now.wHour = localHour;
            now.wMinute = localMinute;
            now.wSecond = localSecond;
            now.wMilliseconds = localMillisecond;
            return now;
        };
        seams.AskColor = answers.ColorRunner();
        seams.AskFile = answers.FileRunner();
        // No tray: the tests' clock reaches no session bus.
        seams.MakeTrayIcon = [](ClockTrayIcon::Hooks) { return nullptr; };
        seamsInPlace = std::make_unique<ScopedSeams>(std::move(seams));
        Dragging = false;
        DragOrigin = {};
    }

    void TearDown() override {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        app.reset();
        seamsInPlace.reset();
        unsetenv("WINEPREFIX");
        if (ownHome)
            setenv("HOME", ownHome->c_str(), 1);
        EXPECT_EQ(Form1, nullptr);
        EXPECT_EQ(Form4, nullptr);
    }

    // The local time that the clock reads next; 13:05:25 is game time 13:05.
    // It stands still until the test sets another.
    void SetLocalTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                      std::uint16_t millisecond = 0) {
        localHour = hour;
        localMinute = minute;
        localSecond = second;
        localMillisecond = millisecond;
    }

    // The local time the clock reads, as "13:05:25".
    std::string LocalTimeText() const {
        char text[32];
        std::snprintf(text, sizeof text, "%02u:%02u:%02u", localHour, localMinute, localSecond);
        return text;
    }

    // A local time at which the game clock (without adjustment) shows
    // gameMinute: a game minute lasts five real seconds.
    void SetGameMinute(int gameMinute) {
        const int realSeconds = gameMinute * 5;
        SetLocalTime(static_cast<std::uint16_t>(12 + realSeconds / 3600),
                     static_cast<std::uint16_t>(realSeconds / 60 % 60),
                     static_cast<std::uint16_t>(realSeconds % 60));
    }

    void WriteSettings(const ClockState& state, const WindowBlock& window) {
        std::ofstream out(configPath, std::ios::binary | std::ios::trunc);
        out << BuildSettingsRecord(state, window);
    }

    // The preferences file beside the settings file.
    void WritePreferences(const std::string& text) const {
        std::ofstream(folder.filePath("TalvoranClock.ini").toStdString()) << text;
    }
    std::string ReadPreferences() const {
        std::ifstream in(folder.filePath("TalvoranClock.ini").toStdString());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static WindowBlock DefaultWindow(std::int32_t left = 200, std::int32_t top = 150) {
        return {left, top, 0x006699CC, 0x0000254A};
    }

    std::optional<SavedSettings> ReadSavedSettings() const {
        std::ifstream in(configPath, std::ios::binary);
        if (!in)
            return std::nullopt;
        std::stringstream bytes;
        bytes << in.rdbuf();
        SavedSettings saved;
        RecordedWindow window;
        if (!ReadSettingsRecord(bytes.str(), saved.state, window))
            return std::nullopt;
        saved.window = window.block;
        return saved;
    }

    // A Wine prefix laid out as Wine makes one (system.reg, drive_c and
    // dosdevices/c:) in which the game is installed at C:\Games\Talvoran:
    // its App Paths key and its four sounds.
    static void MakeGamePrefix(const std::string& prefix) {
        namespace fs = std::filesystem;
        const fs::path game = fs::path(prefix) / "drive_c/Games/Talvoran/resource";
        fs::create_directories(game);
        for (const char* sound : {"gong.wav", "Zmb_awr.wav", "Spell2.wav", "Splearn.wav"})
            std::ofstream(game / sound) << "RIFF";
        fs::create_directories(fs::path(prefix) / "dosdevices");
        fs::create_directory_symlink("../drive_c", fs::path(prefix) / "dosdevices/c:");
        std::ofstream(fs::path(prefix) / "system.reg")
            << "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n"
               "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\App Paths\\\\talvoran.exe] 1\n"
               "@=\"C:\\\\Games\\\\Talvoran\\\\talvoran.exe\"\n";
    }

    // The start-up up to the message loop with all four windows made in their
    // order, as when the options and alarms panels are made before the first
    // tick: a new application object, its title, the windows. Exceptions are
    // collected unless the test wants the real box.
    void StartClock(bool realExceptionBox = false) {
        StartApplication(realExceptionBox);
        app->CreateForm(Form1);
        app->CreateForm(Form2);
        app->CreateForm(Form3);
        app->CreateForm(Form4);
    }

    // The start-up as the program runs it: the clock and its strip; the
    // options and alarms panels are made when first opened.
    void StartClockAsTheProgramDoes() {
        StartApplication(false);
        app->CreateForm(Form1);
        app->CreateForm(Form4);
    }

    void StartApplication(bool realExceptionBox) {
        app = std::make_unique<TApplication>();
        app->Initialize();
        app->SetTitle("Talvoran Clock");
        if (!realExceptionBox)
            app->OnException = [this](TObject*, const std::exception& e) {
                exceptions.emplace_back(e.what());
            };
    }

    // What the message loop's start does: the clock window appears.
    void ShowClock() {
        Form1->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Widget()));
    }

    // The panel of that kind that the clock's dock has made, else null.
    template <class Panel> static Panel* Made() { return Form1 ? Form1->Panels().Made<Panel>() : nullptr; }

    // A window of the program by its objectName, else null: one that outlives
    // the application would be found after it.
    static QWidget* WindowNamed(const char* name) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(name))
                return window;
        return nullptr;
    }

    // Opens a panel through the clock's menu and waits until it is on screen.
    // The panel is read after the menu's click, which may have made it.
    template <class Form> static void OpenPanel(TMenuItem* item, Form*& panel) {
        item->Action()->trigger();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->Visible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel->Widget()));
        panel->Widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel->Widget()));
    }

    QTemporaryDir folder;
    std::string configPath;
    std::string wineprefix;
    std::string home;
    std::optional<std::string> ownHome;
    std::unique_ptr<TApplication> app;
    // Where the clock reads and saves its settings file.
    SettingsPaths settingsFiles{std::string()};
    std::unique_ptr<ScopedSeams> seamsInPlace;
    // The alarms' sounds in the order played, how many of them replaced a
    // reminder still sounding, and the reminders with the local time of each.
    std::vector<std::string> played;
    int alarmsOverReminder = 0;
    std::vector<std::pair<std::string, std::string>> reminders;
    // Whether the clock finds a sound of its own still playing.
    bool soundPlaying = false;
    // Whether an alarm's sound, once played, counts as playing until the
    // test sets soundPlaying back.
    bool soundsPlayOn = false;
    // The warnings said aloud, and what the desktop's speech offers.
    std::vector<SpokenWarning> spoken;
    std::vector<std::string> speechVoices{"kal16", "slt"};
    std::string speechProblem;
    std::vector<DesktopNotification> notified;
    // What the system says of its clock: nothing, unless a test says otherwise.
    std::optional<bool> clockSynchronized;
    DialogAnswers answers;
    std::vector<std::string> exceptions;
    std::uint16_t localHour = 13;
    std::uint16_t localMinute = 5;
    std::uint16_t localSecond = 25;
    std::uint16_t localMillisecond = 0;
    int clockReads = 0;
    bool clockFault = false;
};
