/*
 * Checks where a clock, the panel that opens at it and the strip at its side land on one or more
 * screens, and how screen pixels map to window coordinates. Constant layouts feed three tables of
 * cases, whose rows each run as a separate test through a parameterized fixture; plain tests cover
 * properties that hold across several positions. The tests only read the shared layouts and pass
 * them to the functions as arguments, so they can run in any order.
 */
#include "ScreenPlacement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

constexpr int ClockWidth = 128;
constexpr int ClockHeight = 32;
// Added to the clock's width this gives 128 + 95 = 223, the room the expected positions keep free
// from the clock's left edge to the screen's right edge.
constexpr int WidestStrip = 95;

// Uses one rectangle for both the whole screen and the part left free by desktop panels. A screen
// with a panel needs the two written out, as in WithBottomPanel.
ScreenArea Screen(int left, int top, int width, int height, double scale = 1.0) {
    const ScreenRect bounds{left, top, width, height};
    return {bounds, bounds, scale};
}

// GoogleTest accepts only letters, digits and underscores here, so "200 %: halved" becomes
// "200____halved". Names within one table must still differ after this replacement, since
// duplicate test names are refused.
template <class Case> std::string CaseName(const testing::TestParamInfo<Case>& param) {
    std::string name = param.param.name;
    // The cast in the loop matters where char is signed: std::isalnum has undefined behaviour for
    // negative values other than EOF.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

ScreenRect ClockAt(int left, int top) {
    return {left, top, ClockWidth, ClockHeight};
}

// These layouts must stay above the tables that copy them, because objects in one source file are
// initialized in the order they are defined.
const Screens OneScreen{Screen(0, 0, 1024, 768)};
// A 1024 x 768 screen scaled to 200 %: 512 x 384 in window coordinates.
const Screens OneScreenAt200{Screen(0, 0, 512, 384, 2.0)};
// A laptop and, to its right, a taller monitor; the monitor's top edge lower.
const Screens TwoScreens{Screen(0, 0, 1366, 768), Screen(1366, 100, 1920, 1080)};
// A screen at 100 % with a monitor at 200 % on its right (3840 x 2160 pixels).
const Screens MixedScales{Screen(0, 0, 1920, 1080), Screen(1920, 0, 1920, 1080, 2.0)};
// A desktop panel along the bottom 40 pixels.
const Screens WithBottomPanel{{{0, 0, 1024, 768}, {0, 0, 1024, 728}, 1.0}};

struct PlaceCase {
    const char* name;
    Screens screens;
    ScreenPoint saved;
    ScreenPoint expected;
};

// The plain TEST of the same name further down does not use this fixture. Its suite stays separate
// because the parameterized one runs as Cases/StartPlace.
class StartPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(StartPlace, KeepsAReachablePlaceAndBringsBackALostOne) {
    const PlaceCase& c = GetParam();
    const ScreenPoint place = ReachablePlace(ClockAt(c.saved.X, c.saved.Y), WidestStrip, c.screens);
    EXPECT_EQ(c.expected.X, place.X);
    EXPECT_EQ(c.expected.Y, place.Y);
}

// A clock counts as lost when fewer than 16 screen pixels of it show: left -112 leaves 16 and
// stays, -113 leaves 15 and moves to 0. A lost clock moves to the nearest place that also has room
// for the widest strip, so X is held to 0..1024 - 223 = 801 and Y to 0..768 - 32 = 736.
const PlaceCase PlaceCases[] = {
    {"ordinary place stays", OneScreen, {300, 200}, {300, 200}},
    {"partly off the left edge stays", OneScreen, {-20, 10}, {-20, 10}},
    {"strip off the right edge does not move the clock", OneScreen, {950, 100}, {950, 100}},
    {"exactly 16 pixels showing at the left stays",
     OneScreen,
     {16 - ClockWidth, 100},
     {16 - ClockWidth, 100}},
    {"15 pixels showing at the left comes back", OneScreen, {15 - ClockWidth, 100}, {0, 100}},
    {"15 pixels showing at the bottom comes back", OneScreen, {200, 768 - 15}, {200, 768 - ClockHeight}},
    {"unplugged monitor far to the bottom right", OneScreen, {5000, 5000}, {1024 - 223, 768 - 32}},
    {"far above and to the left", OneScreen, {-3000, -3000}, {0, 0}},
    {"corner beyond the bottom right, nearest fit", OneScreen, {1100, 800}, {801, 736}},
    {"16 screen pixels at 200 % are 8 window pixels",
     OneScreenAt200,
     {8 - ClockWidth, 50},
     {8 - ClockWidth, 50}},
    {"7 window pixels at 200 % come back", OneScreenAt200, {7 - ClockWidth, 50}, {0, 50}},
    {"lost at 200 %, brought inside 512 x 384", OneScreenAt200, {5000, 5000}, {512 - 223, 384 - 32}},
    {"on the second monitor stays", TwoScreens, {2000, 500}, {2000, 500}},
    {"second monitor unplugged: nearest on the laptop",
     Screens{Screen(0, 0, 1366, 768)},
     {2000, 500},
     {1143, 500}},
    {"in the gap above the lower monitor, nearest screen", TwoScreens, {1500, 0}, {1500, 100}},
    {"behind a bottom panel is not lost while it shows", WithBottomPanel, {100, 700}, {100, 700}},
    {"below the screen comes back above the panel", WithBottomPanel, {100, 760}, {100, 728 - 32}},
    {"no screen known: the place stays", Screens{}, {5000, 5000}, {5000, 5000}},
};

INSTANTIATE_TEST_SUITE_P(Cases, StartPlace, testing::ValuesIn(PlaceCases), CaseName<PlaceCase>);

TEST(StartPlace, ABroughtBackClockAndItsWidestStripFitOnTheScreen) {
    // The last point lies inside the screen, but only one pixel of the clock shows there, so it
    // has to be brought back as well.
    for (const ScreenPoint saved :
         {ScreenPoint{5000, 5000}, ScreenPoint{-5000, 300}, ScreenPoint{400, -900}, ScreenPoint{1023, 767}}) {
        const ScreenPoint place = ReachablePlace(ClockAt(saved.X, saved.Y), WidestStrip, OneScreen);
        EXPECT_GE(place.X, 0) << saved.X << "," << saved.Y;
        EXPECT_GE(place.Y, 0) << saved.X << "," << saved.Y;
        // Equality is a fit, since the sum is the first column past the strip: 801 + 128 + 95 =
        // 1024.
        EXPECT_LE(place.X + ClockWidth + WidestStrip, 1024) << saved.X << "," << saved.Y;
        EXPECT_LE(place.Y + ClockHeight, 768) << saved.X << "," << saved.Y;
        // Docked there, the strip needs no other edge.
        const ScreenRect clock = ClockAt(place.X, place.Y);
        EXPECT_EQ(StripEdge::Right, StripEdgeFor(clock, WidestStrip, OneScreen));
    }
}

struct EdgeCase {
    const char* name;
    ScreenPoint clock;
    int panelTop; // for the 212-pixel alarms panel
    StripEdge strip;
};

// The panel opens below while its end stays on the screen: top 524 gives 524 + 32 + 212 = 768 and
// fits, 525 gives 769 and turns it above, to 525 - 212 = 313. The strip follows the same rule
// sideways: left 801 ends at 1024 and stays right, 802 ends at 1025 and goes left.
const EdgeCase EdgeCases[] = {
    {"ordinary place: below and at the right", {300, 200}, 232, StripEdge::Right},
    {"top-left corner", {0, 0}, 32, StripEdge::Right},
    {"bottom-left corner: panel above", {0, 736}, 736 - 212, StripEdge::Right},
    {"top-right corner: strip at the left", {1024 - 128, 0}, 32, StripEdge::Left},
    {"bottom-right corner: both turned", {1024 - 128, 736}, 736 - 212, StripEdge::Left},
    {"panel just fits below", {300, 768 - 32 - 212}, 768 - 212, StripEdge::Right},
    {"panel one pixel short below", {300, 768 - 32 - 211}, 768 - 32 - 211 - 212, StripEdge::Right},
    {"widest strip just fits at the right", {1024 - 128 - 95, 300}, 332, StripEdge::Right},
    {"widest strip one pixel short at the right", {1024 - 128 - 94, 300}, 332, StripEdge::Left},
    {"no room above either: stays below", {300, 100}, 132, StripEdge::Right},
};

class NearAnEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(NearAnEdge, PanelAndStripStayOnTheScreen) {
    const EdgeCase& c = GetParam();
    const ScreenRect clock = ClockAt(c.clock.X, c.clock.Y);
    EXPECT_EQ(c.panelTop, PanelTop(clock, 212, OneScreen));
    EXPECT_EQ(c.strip, StripEdgeFor(clock, WidestStrip, OneScreen));
}

INSTANTIATE_TEST_SUITE_P(Cases, NearAnEdge, testing::ValuesIn(EdgeCases), CaseName<EdgeCase>);

// Below, the panel would end at 92 + 212 = 304 of 150, and above it would start at 60 - 212 =
// -152. The strip would end at 263 of 200 or start at -55. With no side fitting, below and right
// are the fallback.
TEST(NearAnEdge, ASmallScreenWithRoomNeitherSideKeepsTheUsualSides) {
    const Screens tiny{Screen(0, 0, 200, 150)};
    const ScreenRect clock = ClockAt(40, 60);
    EXPECT_EQ(92, PanelTop(clock, 212, tiny));
    EXPECT_EQ(StripEdge::Right, StripEdgeFor(clock, WidestStrip, tiny));
}

// The three limits in numbers: the strip would span 1366 to 1461, past the laptop's 1366; the
// panel would end at 944, within the monitor's 1180 but past the laptop's 768; the last panel
// would end at 766, within the screen's 768 but past the 728 left above the desktop panel.
TEST(NearAnEdge, TheClocksOwnScreenDecides) {
    // On the laptop's right edge, with the monitor beside it: the strip would
    // cross onto the other screen, so it docks at the left.
    EXPECT_EQ(StripEdge::Left, StripEdgeFor(ClockAt(1366 - 128, 300), WidestStrip, TwoScreens));
    // Near the laptop's bottom, the monitor reaches further down, but the panel
    // opens on the laptop.
    EXPECT_EQ(700 - 212, PanelTop(ClockAt(100, 700), 212, TwoScreens));
    // A bottom panel of the desktop counts as no room.
    EXPECT_EQ(600 - 134, PanelTop(ClockAt(100, 600), 134, WithBottomPanel));
}

// On the right the strip starts at 500 + 128 = 628 whatever its width. On the left its start is
// 500 minus the width, so it must be worked out again whenever the width changes.
TEST(StripLeftEdge, FollowsTheStripsWidthOnTheLeftAndTheClockOnTheRight) {
    const ScreenRect clock = ClockAt(500, 10);
    EXPECT_EQ(628, StripLeft(clock, 35, StripEdge::Right));
    EXPECT_EQ(628, StripLeft(clock, 95, StripEdge::Right));
    EXPECT_EQ(465, StripLeft(clock, 35, StripEdge::Left));
    EXPECT_EQ(405, StripLeft(clock, 95, StripEdge::Left));
    EXPECT_EQ(500, StripLeft(clock, 0, StripEdge::Left));
}

struct PixelsCase {
    const char* name;
    Screens screens;
    ScreenPoint pixels;
    ScreenPoint window;
};

// Only the offset from a screen's corner is scaled, while the corner is the same in both systems:
// pixel 1920 + 202 at 200 % becomes 1920 + 202 / 2 = 2021. A point outside the screens uses the
// scale of the nearest one, and with no screens it passes through unchanged.
const PixelsCase PixelsCases[] = {
    {"100 %: the same", OneScreen, {101, 51}, {101, 51}},
    {"200 %: halved", OneScreenAt200, {202, 102}, {101, 51}},
    {"200 %: beyond the screen, through the nearest", OneScreenAt200, {5000, 5000}, {2500, 2500}},
    {"200 %: left of the screen", OneScreenAt200, {-40, 10}, {-20, 5}},
    {"second monitor at 200 % keeps its corner", MixedScales, {1920 + 202, 102}, {1920 + 101, 51}},
    {"first monitor at 100 % beside it", MixedScales, {1900, 1000}, {1900, 1000}},
    {"150 %", Screens{Screen(0, 0, 683, 512, 1.5)}, {150, 300}, {100, 200}},
    {"no screens", Screens{}, {7, 9}, {7, 9}},
};

class ScreenPixels : public testing::TestWithParam<PixelsCase> {};

// The rows use pixels that divide evenly by their scale, such as 150 / 1.5 = 100, so the way back
// can be compared exactly. An odd pixel at 200 % would fall between two whole window coordinates.
TEST_P(ScreenPixels, ConvertBothWays) {
    const PixelsCase& c = GetParam();
    const ScreenPoint window = FromScreenPixels(c.pixels, c.screens);
    EXPECT_EQ(c.window.X, window.X);
    EXPECT_EQ(c.window.Y, window.Y);
    // Starts from the computed point rather than the expected one, so this checks that the two
    // conversions undo each other.
    const ScreenPoint back = ToScreenPixels(window, c.screens);
    EXPECT_EQ(c.pixels.X, back.X);
    EXPECT_EQ(c.pixels.Y, back.Y);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenPixels, testing::ValuesIn(PixelsCases), CaseName<PixelsCase>);

} // namespace
