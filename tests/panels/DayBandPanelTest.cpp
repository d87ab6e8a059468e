// The day band: opened from the clock's menu as one of its panels, its marks
// where the forecast puts them at every scale, redrawn once per game minute,
// its tooltips and clicks; and, with TALVORAN_SCREENSHOTS set to a folder,
// the pictures of it for the README.

#include "DayBandPanel.h"
#include "ClockFixture.h"
#include "Countdown.h"
#include "RemindersPanel.h"

#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>

namespace {

using Band = DayBandPanel;

// A row of the band in its view, which lies inside the panel's 1-pixel frame,
// and the same row of screen pixels at a scale (the middle of the window pixel).
constexpr int ViewY(int panelY) {
    return panelY - 1;
}
int ScreenY(int viewY, double ratio) {
    return static_cast<int>((viewY + 0.5) * ratio);
}

class DayBand : public ClockFixture {
protected:
    void TearDown() override {
        ClockFixture::TearDown();
        EXPECT_EQ(WindowNamed("DayBandPanel"), nullptr);
    }

    void StartWith(const ClockState& stored, const WindowBlock& window = DefaultWindow()) {
        WriteSettings(stored, window);
        StartClock();
        ShowClock();
    }
    static ClockState WithSounds() {
        ClockState stored;
        stored.HourlySound = "/sounds/gong.wav";
        stored.GraveyardSound = "/sounds/Zmb_awr.wav";
        stored.NodeSound = "/sounds/Spell2.wav";
        stored.CustomSound = "/sounds/Splearn.wav";
        return stored;
    }
    void TickAt(std::uint16_t hour, std::uint16_t minute, std::uint16_t second) {
        SetLocalTime(hour, minute, second);
        Form1->Timer1Timer(Form1->Timer1);
    }
    // Opens the band from the menu and lets its first tick draw it.
    void OpenBand() {
        Form1->Day1->Action()->trigger();
        ASSERT_NE(Made<DayBandPanel>(), nullptr);
        ASSERT_TRUE(Made<DayBandPanel>()->Visible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Made<DayBandPanel>()->Widget()));
        ASSERT_TRUE(WaitFor([] { return Made<DayBandPanel>()->Content().has_value(); }));
        QApplication::processEvents();
    }
    // The band as the screen shows it at a scale: screen pixels, whole.
    static QImage Render(double ratio) {
        QWidget* view = Made<DayBandPanel>()->View();
        QImage image(view->size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        view->render(&image);
        return image;
    }
    // Where a moment lies on the band, in the view's screen pixels, by the
    // forecast the countdown uses.
    static double ExpectedColumn(std::int64_t moment, double ratio) {
        const std::int64_t start = Made<DayBandPanel>()->Content()->Start;
        return (DayBandPanel::BandLeft - 1 +
                static_cast<double>(moment - start) * Made<DayBandPanel>()->Layout().Geometry.BandWidth() /
                    7200.0) *
               ratio;
    }
    // The left edges of the runs of a colour along a row of screen pixels,
    // or of anything but that colour.
    static std::vector<int> RunsOf(const QImage& image, int y, TColor color, bool other = false) {
        std::vector<int> runs;
        const auto is = [&](int x) { return (PixelColor(image, x, y) == color) != other; };
        for (int x = 0; x < image.width(); ++x)
            if (is(x) && (x == 0 || !is(x - 1)))
                runs.push_back(x);
        return runs;
    }
    static bool HasRunNear(const std::vector<int>& runs, double column, double ratio) {
        // Within one window pixel of the forecast's column.
        return std::any_of(runs.begin(), runs.end(), [&](int x) { return std::abs(x - column) <= ratio; });
    }
    // With TALVORAN_SCREENSHOTS naming a folder: the panel as the screen
    // shows it at 100 % and 200 %, for the README.
    static void SaveScreenshots(const std::string& name) {
        const char* folder = std::getenv("TALVORAN_SCREENSHOTS");
        if (!folder)
            return;
        for (double ratio : {1.0, 2.0}) {
            QImage shot(Made<DayBandPanel>()->Widget()->size() * ratio, QImage::Format_RGB32);
            shot.setDevicePixelRatio(ratio);
            Made<DayBandPanel>()->Widget()->render(&shot);
            const std::string file = std::string(folder) + "/" + name + (ratio == 1.0 ? "" : "-200") + ".png";
            EXPECT_TRUE(shot.save(QString::fromStdString(file))) << file;
        }
    }
    AlarmForecast Forecast() const {
        const DayBandContent& band = *Made<DayBandPanel>()->Content();
        return ForecastAlarms(
            band.Start - 1, LocalTimeOfDayAt,
            {false, Form1->State.HourAdjust, Form1->State.MinuteAdjust, Form1->State.CustomAlarmTime});
    }

    UtcForTheTest utc;
};

// Counts the times a widget paints itself.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(DayBand, OpensFromTheMenuAsOnePanelAmongTheOthersAndEscapeClosesIt) {
    StartWith(WithSounds());
    // Its place in the menu: after the own alarms, before the notifications.
    const TMenuItem* menu = Form1->PopupMenu1->Items();
    std::vector<std::string> captions;
    for (int index = 0; index < menu->Count(); ++index)
        captions.push_back(menu->Items(index)->Caption());
    const auto day = std::find(captions.begin(), captions.end(), "&Day");
    ASSERT_NE(day, captions.end());
    ASSERT_NE(day, captions.begin());
    EXPECT_EQ(*(day - 1), "M&y alarms");
    EXPECT_EQ(*(day + 1), "&Notifications");
    EXPECT_EQ(Made<DayBandPanel>(), nullptr) << "made on its first show, not at start";

    OpenBand();
    EXPECT_TRUE(Form1->Day1->Checked());
    EXPECT_EQ(Made<DayBandPanel>()->Width(), 748) << "30 pixels a game hour where the screen has room";
    EXPECT_EQ(Made<DayBandPanel>()->Top(), Form1->Top() + Form1->Height())
        << "below the clock, as the panels open";

    // Another panel closes it, and it closes the other.
    OpenPanel(Form1->Alarms1, Form3);
    EXPECT_FALSE(Made<DayBandPanel>()->Visible());
    EXPECT_FALSE(Form1->Day1->Checked());
    OpenBand();
    EXPECT_FALSE(Form3->Visible());
    Form1->Reminders1->Action()->trigger();
    EXPECT_FALSE(Made<DayBandPanel>()->Visible());
    OpenBand();
    EXPECT_FALSE(Made<RemindersPanel>()->Visible());

    // A right click on it opens the clock's menu, as on the other panels.
    QTest::mouseClick(Made<DayBandPanel>()->View(), Qt::RightButton, {}, QPoint(300, 60));
    QMenu* popup = Form1->PopupMenu1->Menu();
    ASSERT_TRUE(WaitFor([popup] { return popup->isVisible(); }));
    popup->close();

    // Escape closes it; the menu item twice closes and opens it again.
    Made<DayBandPanel>()->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Made<DayBandPanel>()->Widget()));
    QTest::keyClick(Made<DayBandPanel>()->View(), Qt::Key_Escape);
    EXPECT_FALSE(Made<DayBandPanel>()->Visible());
    EXPECT_FALSE(Form1->Day1->Checked());
    OpenBand();
    Form1->Day1->Action()->trigger();
    EXPECT_FALSE(Made<DayBandPanel>()->Visible());
    EXPECT_TRUE(exceptions.empty());
}

TEST_F(DayBand, FollowsTheClocksDragAndKeepsToTheScreen) {
    // The offscreen screen is 800 wide: a clock at its right opens the band
    // moved left, whole on the screen; a drag takes it along.
    StartWith(WithSounds(), DefaultWindow(600, 150));
    OpenBand();
    const QRect screen = Made<DayBandPanel>()->Widget()->screen()->availableGeometry();
    EXPECT_EQ(Made<DayBandPanel>()->Left() + Made<DayBandPanel>()->Width(),
              std::min(screen.right() + 1, 600 + 748));
    EXPECT_GE(Made<DayBandPanel>()->Left(), screen.left());

    Form1->Label1MouseDown(Form1, mbLeft, {}, 10, 10);
    Form1->Label1MouseMove(Form1, {}, 10 - 580, 10 + 20);
    Form1->Label1MouseUp(Form1, mbLeft, {}, 10 - 580, 10 + 20);
    EXPECT_TRUE(WaitFor([] { return Made<DayBandPanel>()->Left() == Form1->Left(); }));
    EXPECT_EQ(Made<DayBandPanel>()->Top(), Form1->Top() + Form1->Height());

    // Near the screen's bottom it goes above the clock, as the panels do.
    const int down = screen.bottom() - 40 - Form1->Top();
    Form1->Label1MouseDown(Form1, mbLeft, {}, 10, 10);
    Form1->Label1MouseMove(Form1, {}, 10, 10 + down);
    Form1->Label1MouseUp(Form1, mbLeft, {}, 10, 10 + down);
    EXPECT_TRUE(
        WaitFor([] { return Made<DayBandPanel>()->Top() + Made<DayBandPanel>()->Height() == Form1->Top(); }));
    EXPECT_EQ(Made<DayBandPanel>()->Left(), Form1->Left());
}

TEST_F(DayBand, MarksSitAtTheColumnsTheForecastGivesAtEveryScale) {
    ClockState stored = WithSounds();
    stored.Flags |= ClockState::CustomAlarm;
    stored.CustomAlarmTime = 17 * 60 + 30;
    stored.HourAdjust = -3;
    stored.MinuteAdjust = 25;
    // Local 13:27:32: the minute under way began at 13:27:30.
    SetLocalTime(13, 27, 32);
    StartWith(stored);
    OpenBand();
    const AlarmForecast forecast = Forecast();
    // What is soon is drawn in a colour of its own: a mark is anything on
    // the band's ground.
    const TColor ground = Form1->Label1->Color();

    for (double ratio : {1.0, 1.25, 2.0, 3.0}) {
        SCOPED_TRACE("scale " + std::to_string(ratio));
        const QImage image = Render(ratio);
        // The pins of the graveyard, node and custom alarms, between the
        // node hour's lane and their heads.
        const std::vector<int> pins =
            RunsOf(image, ScreenY(ViewY(Band::NodeTop + Band::LaneHeight + 2), ratio), ground, true);
        for (AlarmSlot slot : {AlarmSlot::Graveyard, AlarmSlot::Node, AlarmSlot::Custom}) {
            ASSERT_TRUE(forecast.Start(slot));
            EXPECT_TRUE(HasRunNear(pins, ExpectedColumn(*forecast.Start(slot), ratio), ratio))
                << AlarmName(slot) << " expected near " << ExpectedColumn(*forecast.Start(slot), ratio);
        }
        // The bells' small ticks under the axis, from where the countdown
        // says the next one rings, every five real minutes.
        const int bellRow = ScreenY(ViewY(Band::AxisY + 3), ratio);
        const std::vector<int> bells = RunsOf(image, bellRow, ground, true);
        for (int bell = 0; bell < 24; ++bell) {
            const std::int64_t moment = *forecast.Start(AlarmSlot::Hourly) + bell * 300;
            EXPECT_TRUE(HasRunNear(bells, ExpectedColumn(moment, ratio), ratio)) << "bell " << bell;
        }
        // Crisp: a tick is whole screen pixels of the text colour, its
        // neighbours the band's own colour.
        const int tick =
            static_cast<int>(std::lround(ExpectedColumn(*forecast.Start(AlarmSlot::Hourly), ratio)));
        const int first =
            *std::find_if(bells.begin(), bells.end(), [&](int x) { return std::abs(x - tick) <= 1; });
        EXPECT_EQ(PixelColor(image, first - 1, bellRow), ground);
        int width = 0;
        while (PixelColor(image, first + width, bellRow) != ground)
            ++width;
        EXPECT_EQ(width, std::max(1, static_cast<int>(ratio))) << "as thick as a window pixel, whole";
    }
}

TEST_F(DayBand, RedrawsOncePerGameMinuteAndWhenWhatItShowsChanges) {
    SetLocalTime(13, 27, 30);
    StartWith(WithSounds());
    OpenBand();
    // Let the first picture's paint happen before counting.
    QApplication::processEvents();
    PaintCounter counter(Made<DayBandPanel>()->View());

    // A tick every second for three game minutes (as while the countdown
    // shows): one picture per game minute.
    for (std::uint16_t second = 31; second < 46; ++second) {
        TickAt(13, 27, second);
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 3);

    // A change of what it shows draws it at the next tick, once; changed
    // back, once more.
    counter.paints = 0;
    Form3->CheckBox3->SetChecked(false);
    TickAt(13, 27, 46);
    QApplication::processEvents();
    TickAt(13, 27, 47);
    QApplication::processEvents();
    Form3->CheckBox3->SetChecked(true);
    TickAt(13, 27, 48);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 2);

    // The clock still wakes once per game minute, open or closed.
    SetLocalTime(13, 27, 48, 500);
    EXPECT_EQ(Form1->NextTickWait(), 1500);
    Form1->Day1->Action()->trigger();
    EXPECT_EQ(Form1->NextTickWait(), 1500);
    // Closed, ticks draw nothing.
    counter.paints = 0;
    TickAt(13, 28, 0);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
}

TEST_F(DayBand, TooltipsNameWhatLiesUnderThePointerAndAClickOnAnAlarmOpensTheAlarmsPanel) {
    // Local 13:58:02 is game 23:36: the graveyard period in force, the node
    // hour in 1 min 58 s.
    SetLocalTime(13, 58, 2);
    ClockState stored = WithSounds();
    stored.Flags |= ClockState::CustomAlarm;
    stored.CustomAlarmTime = 12 * 60;
    StartWith(stored);
    OpenBand();
    const AlarmForecast forecast = Forecast();
    QWidget* view = Made<DayBandPanel>()->View();
    const auto hover = [view](int x, int y) {
        QHelpEvent help(QEvent::ToolTip, QPoint(x, y), view->mapToGlobal(QPoint(x, y)));
        QApplication::sendEvent(view, &help);
        return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    const auto hovered = [view](int x, int y) {
        QHelpEvent help(QEvent::ToolTip, QPoint(x, y), view->mapToGlobal(QPoint(x, y)));
        QApplication::sendEvent(view, &help);
    };
    const int node = static_cast<int>(std::lround(ExpectedColumn(*forecast.Start(AlarmSlot::Node), 1)));
    const int head = ViewY(Band::HeadTop + Band::HeadSize / 2);
    EXPECT_EQ(hover(node, head), "Brannoch Node\nGame time 0:00\nLocal time 14:00:00\nin 1 min 58 s");
    EXPECT_EQ(hover(80, ViewY(Band::GraveyardTop + 15)),
              "Graveyard period\nGame time until 5:00\nLocal time until 14:25:00\n"
              "Now, 26 min 58 s left");
    // Nothing under the pointer: the tooltip goes (Qt hides it after its own
    // short delay, which cannot be cut).
    hovered(300, ViewY(Band::NodeTop + 10));
    EXPECT_TRUE(WaitFor([] { return !QToolTip::isVisible(); }));

    // The 12-hour form follows the options.
    Form2->CheckBox2->SetChecked(true);
    TickAt(13, 58, 3);
    EXPECT_EQ(hover(node, head), "Brannoch Node\nGame time 12:00 AM\nLocal time 14:00:00\nin 1 min 57 s");
    SaveScreenshots("day-band");
    // Left open, the tooltip counts down; it is worked out again once a
    // second, so this waits about that second.
    PaintCounter counter(view);
    QApplication::processEvents(); // what the steps before still had to draw
    counter.paints = 0;
    SetLocalTime(13, 58, 4);
    EXPECT_TRUE(WaitFor([] {
        return QToolTip::isVisible() &&
               QToolTip::text().toStdString() ==
                   "Brannoch Node\nGame time 12:00 AM\nLocal time 14:00:00\nin 1 min 56 s";
    })) << QToolTip::text().toStdString();
    EXPECT_EQ(counter.paints, 0) << "the band was drawn again for its tooltip";
    // Once the pointer has left the band, a tooltip shown elsewhere is left
    // alone: this waits past the next second's count.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    QToolTip::showText(view->mapToGlobal(QPoint(node, head)), "another window's tooltip", Form1->Widget());
    SetLocalTime(13, 58, 5);
    QTest::qWait(1200);
    EXPECT_EQ(QToolTip::text().toStdString(), "another window's tooltip");

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(node, head));
    EXPECT_TRUE(WaitFor([] { return Form3->Visible(); }));
    EXPECT_FALSE(Made<DayBandPanel>()->Visible());
    EXPECT_TRUE(Form1->Alarms1->Checked());
}

TEST_F(DayBand, DrawsOtherAlarmsByNameWhereThereIsRoomAndAClickOnOneOpensIt) {
    SetLocalTime(13, 58, 2);
    StartWith(WithSounds());
    OpenBand();
    std::vector<std::int64_t> asked;
    std::optional<std::size_t> opened;
    // Ten real minutes into the band, and one beyond its end (never drawn).
    Made<DayBandPanel>()->OwnAlarms = [&asked](std::int64_t from, std::int64_t to) {
        asked = {from, to};
        return std::vector<NamedMarks>{{"Off", {from + 300}, false}, {"Raid", {from + 600, to + 60}, true}};
    };
    Made<DayBandPanel>()->OpenOwnAlarm = [&opened](std::size_t index) { opened = index; };
    TickAt(13, 58, 3);
    const DayBandContent& band = *Made<DayBandPanel>()->Content();
    EXPECT_EQ(asked, (std::vector<std::int64_t>{band.Start, band.End}));

    QWidget* view = Made<DayBandPanel>()->View();
    const int x = static_cast<int>(std::lround(ExpectedColumn(band.Start + 600, 1)));
    const int head = ViewY(Band::HeadTop + Band::HeadSize / 2);
    QHelpEvent help(QEvent::ToolTip, QPoint(x, head), view->mapToGlobal(QPoint(x, head)));
    QApplication::sendEvent(view, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(), "Raid\nGame time 1:36\nLocal time 14:08:00\nin 9 min 57 s");
    // Its name beside its head; nothing for the one switched off.
    const QImage image = Render(1);
    const std::vector<int> name = RunsOf(image, head, Form1->Label1->Color(), true);
    EXPECT_TRUE(std::any_of(name.begin(), name.end(), [x](int at) { return at > x + 7 && at < x + 20; }));
    const int off = static_cast<int>(std::lround(ExpectedColumn(band.Start + 300, 1)));
    EXPECT_EQ(PixelColor(image, off, head), Form1->Label1->Color());

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(x, head));
    EXPECT_EQ(opened, std::optional<std::size_t>(1));
    EXPECT_TRUE(Made<DayBandPanel>()->Visible()) << "what opens is the caller's to say";
}

TEST_F(DayBand, DrawsAnHourlyAlarmOnceAsARowOfTicksWithItsNameAndKeepsTheBellsClear) {
    SetLocalTime(13, 58, 2);
    StartWith(WithSounds());
    OpenBand();
    const int heightBefore = Made<DayBandPanel>()->Height();
    // Two alarms every game hour (at its full hour, with the bell, and at
    // half past) and two every game day.
    Made<DayBandPanel>()->OwnAlarms = [](std::int64_t from, std::int64_t) {
        std::vector<std::int64_t> fishing, herbs;
        for (int hour = 0; hour < 24; ++hour) {
            fishing.push_back(from + 120 + hour * 300);
            herbs.push_back(from + 270 + hour * 300);
        }
        return std::vector<NamedMarks>{{"Fishing at the north pier", fishing, true, true},
                                       {"Raid", {from + 1000}, true, false},
                                       {"Herb round", herbs, true, true},
                                       {"Caravan", {from + 4010}, true, false}};
    };
    TickAt(13, 58, 3);
    const DayBandLayout& layout = Made<DayBandPanel>()->Layout();
    const DayBandContent& band = *Made<DayBandPanel>()->Content();
    ASSERT_EQ(layout.Hourly.size(), 2u);
    EXPECT_EQ(Made<DayBandPanel>()->Height(), layout.Geometry.PanelHeight());
    EXPECT_EQ(Made<DayBandPanel>()->Height(), heightBefore + 2 * DayBandGeometry::HourlyRowHeight);
    EXPECT_EQ(Made<DayBandPanel>()->Top(), Form1->Top() + Form1->Height()) << "still below the clock";
    QApplication::processEvents();

    const TColor ground = Form1->Label1->Color();
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE("scale " + std::to_string(ratio));
        const QImage image = Render(ratio);
        // Each hourly alarm: a tick at each of its 24 starts in its own row
        // (and the hand of now at the left).
        for (int row = 0; row < 2; ++row) {
            const std::vector<int> ticks =
                RunsOf(image, ScreenY(ViewY(layout.Geometry.HourlyRowTop(row) + 4), ratio), ground, true);
            EXPECT_EQ(ticks.size(), 25u) << "row " << row;
            for (int hour = 0; hour < 24; ++hour)
                EXPECT_TRUE(HasRunNear(
                    ticks, ExpectedColumn(band.Start + (row ? 270 : 120) + hour * 300, ratio), ratio))
                    << "row " << row << " hour " << hour;
        }
        // Under the axis nothing but the hand of now and the bells' 24 ticks.
        const std::vector<int> bells = RunsOf(image, ScreenY(ViewY(Band::AxisY + 3), ratio), ground, true);
        EXPECT_EQ(bells.size(), 25u);
        // The hourly alarm's name once, in the row under its ticks.
        const int nameRow = ScreenY(ViewY(layout.Geometry.HourlyRowTop(0) + 15), ratio);
        const std::vector<int> name = RunsOf(image, nameRow, ground, true);
        ASSERT_FALSE(name.empty());
        EXPECT_LT(name.front(), (Band::BandLeft + 6) * ratio);
    }
    // Hovering a tick of an hourly alarm names it, with that start's times.
    QWidget* view = Made<DayBandPanel>()->View();
    const int x = static_cast<int>(std::lround(ExpectedColumn(band.Start + 270 + 300, 1)));
    const int y = ViewY(layout.Geometry.HourlyRowTop(1) + 5);
    QHelpEvent help(QEvent::ToolTip, QPoint(x, y), view->mapToGlobal(QPoint(x, y)));
    QApplication::sendEvent(view, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text().toStdString(),
              "Herb round\nGame time 1:30\nLocal time 14:07:30\nin 9 min 27 s");
    SaveScreenshots("day-band-hourly-alarms");
}

TEST_F(DayBand, ANameThatLooksLikeMarkupShowsInItsTooltipAsItIsWrittenOnItsFourLines) {
    SetLocalTime(13, 58, 2);
    StartWith(WithSounds());
    OpenBand();
    QWidget* view = Made<DayBandPanel>()->View();
    // The tooltip of an own alarm's mark ten real minutes into the band.
    const auto tipOf = [this, view](const std::string& name) {
        Made<DayBandPanel>()->OwnAlarms = [name](std::int64_t from, std::int64_t) {
            return std::vector<NamedMarks>{{name, {from + 600}, true}};
        };
        TickAt(13, 58, 3);
        const int x =
            static_cast<int>(std::lround(ExpectedColumn(Made<DayBandPanel>()->Content()->Start + 600, 1)));
        const int head = ViewY(Band::HeadTop + Band::HeadSize / 2);
        QHelpEvent help(QEvent::ToolTip, QPoint(x, head), view->mapToGlobal(QPoint(x, head)));
        QApplication::sendEvent(view, &help);
        QLabel* tip = ShownTooltip();
        EXPECT_NE(tip, nullptr) << name;
        return tip ? std::make_pair(TextAsShown(*tip), tip->size()) : std::make_pair(std::string(), QSize());
    };
    const std::string lines = "\nGame time 1:36\nLocal time 14:08:00\nin 9 min 57 s";
    const auto [plainText, plainSize] = tipOf("Raid");
    ASSERT_EQ(plainText, "Raid" + lines);
    for (const std::string name : {"<img width=1200 height=700 src=x>", "<h1>Raid</h1>", "&lt;b&gt;Raid"}) {
        const auto [text, size] = tipOf(name);
        EXPECT_EQ(text, name + lines);
        EXPECT_EQ(size.height(), plainSize.height()) << name << ": four lines of the tooltip's own font";
        EXPECT_LT(size.width(), 2 * plainSize.width() + 200) << name;
    }
}

TEST_F(DayBand, ReadsInLightAndDarkColoursAndMarksWhatIsOnNowBeyondColour) {
    struct Pair {
        const char* name;
        TColor face;
        TColor text;
    } const pairs[] = {{"light", 0x006699CC, 0x0000254A}, {"dark", 0x00201810, 0x00E0E0E0}};
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.name);
        // Game 0:00 and a second: node hour and graveyard period in force.
        SetLocalTime(14, 0, 1);
        StartWith(WithSounds(), {200, 150, pair.face, pair.text});
        OpenBand();
        const QImage image = Render(1);
        EXPECT_EQ(PixelColor(image, 300, ViewY(Made<DayBandPanel>()->Layout().Geometry.LocalTop() - 2)),
                  pair.face)
            << "the band's ground is the clock's colour";
        // The axis in the clock's text colour, whole from "now" to the end.
        const std::vector<int> axis = RunsOf(image, ViewY(Band::AxisY), pair.text);
        ASSERT_EQ(axis.size(), 1u);
        EXPECT_EQ(axis.front(), ViewY(Band::BandLeft));
        // The graveyard period is in force: besides its colour it is hatched
        // beyond its picture.
        std::set<TColor> spanColours;
        const int left = ViewY(Band::BandLeft);
        for (int x = left + 40; x < left + 60; ++x)
            spanColours.insert(PixelColor(image, x, ViewY(Band::GraveyardTop + 15)));
        EXPECT_GE(spanColours.size(), 2u) << "hatching is more than one colour";
        // The node alarm under way: its head is ringed.
        const DayBandContent& band = *Made<DayBandPanel>()->Content();
        const auto nodeMark = std::find_if(band.Marks.begin(), band.Marks.end(), [](const BandMark& m) {
            return m.Kind == BandMarkKind::Alarm && m.Slot == AlarmSlot::Node;
        });
        ASSERT_NE(nodeMark, band.Marks.end());
        EXPECT_EQ(nodeMark->Urgency, BandUrgency::Now);
        const int ringLeft = left - Band::HeadSize / 2 - 3;
        EXPECT_NE(PixelColor(image, ringLeft, ViewY(Band::HeadTop + Band::HeadSize / 2)), pair.face)
            << "a ring round the head";

        SaveScreenshots(std::string("day-band-node-hour-") + pair.name);
        Form1->Quit1Click(Form1);
        app.reset();
    }
}

} // namespace
