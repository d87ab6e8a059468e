// The indicator strip: its layout, the dismissal of the custom alarm's
// picture, the strip at width 0, and the pictures as they are drawn.

#include "ClockFixture.h"

#include <QPixmap>

namespace {

using IndicatorStrip = ClockFixture;

// One row of the layout table: the three flags to set and the strip they should give. Each shown
// picture adds 30 pixels to a fixed 5, so two shown pictures give 2 * 30 + 5 = 65, and with none
// shown the width is 0 rather than 5.
struct LayoutCase {
    const char* name;
    bool graveyard, node, custom;
    int width;
    std::vector<int> lefts; // of the shown pictures, in the order tombstone, orb, exclamation
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase; failures then print the case's name instead of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class StripLayout : public ClockFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(StripLayout, PacksTheShownPicturesFromTheLeft) {
    StartClock();
    Form1->Timer1->SetEnabled(false); // the flags stay as the test sets them
    const LayoutCase& c = GetParam();
    // Start from a layout with all three shown, so that hiding is seen too.
    Form1->State.GraveyardActive = Form1->State.NodeActive = Form1->State.CustomAlarmPending = true;
    Form4->UpdateIndicators();
    ASSERT_EQ(Form4->Width(), 95);

    Form1->State.GraveyardActive = c.graveyard;
    Form1->State.NodeActive = c.node;
    Form1->State.CustomAlarmPending = c.custom;
    Form4->UpdateIndicators();
    EXPECT_EQ(Form4->Width(), c.width);
    if (c.width == 0)
        return; // the pictures keep whatever they had
    std::vector<int> lefts;
    // Same order as flags below: the loop pairs the two arrays by index.
    const TImage* images[] = {Form4->Image1, Form4->Image2, Form4->Image3};
    const bool flags[] = {c.graveyard, c.node, c.custom};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(images[i]->Visible(), flags[i]) << "picture " << i + 1;
        if (images[i]->Visible()) {
            // Only shown pictures are collected, so the comparison after the loop proves the
            // packing: with the tombstone and the exclamation mark shown, Image1 gives 1 and
            // Image3 gives 31, not 61.
            lefts.push_back(images[i]->Left());
            EXPECT_EQ(images[i]->Top(), 1);
        }
    }
    EXPECT_EQ(lefts, c.lefts);
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Flags, StripLayout,
    ::testing::Values(LayoutCase{"None", false, false, false, 0, {}},
                      LayoutCase{"GraveyardOnly", true, false, false, 35, {1}},
                      LayoutCase{"NodeOnly", false, true, false, 35, {1}},
                      LayoutCase{"CustomOnly", false, false, true, 35, {1}},
                      LayoutCase{"GraveyardAndCustomLeaveNoGapForTheOrb", true, false, true, 65, {1, 31}},
                      LayoutCase{"GraveyardAndNode", true, true, false, 65, {1, 31}},
                      LayoutCase{"AllThree", true, true, true, 95, {1, 31, 61}}),
    [](const auto& param) { return std::string(param.param.name); });

// A custom alarm at game 0:30, with its sound, during the node hour.
class AllThreeShown : public ClockFixture {
protected:
    // The settings and the game time have to be in place before StartClock, which brings the clock
    // up from them. It returns void because the ASSERT macros need that.
    void StartWithAllThree() {
        ClockState stored;
        stored.Flags = ClockState::DefaultFlags | ClockState::CustomAlarm;
        stored.CustomAlarmTime = 30;
        stored.CustomSound = "/sounds/custom.wav";
        WriteSettings(stored, DefaultWindow());
        // The same minute as CustomAlarmTime, so the alarm is due as soon as the clock starts.
        SetGameMinute(30);
        StartClock();
        ShowClock();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form4->Widget()));
    }
};

// The parameter is added here and not in AllThreeShown, so that a plain TEST_F can still use that
// fixture.
class PendingAlarm : public AllThreeShown, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(PendingAlarm, AnyButtonOnTheExclamationMarkDismissesIt) {
    StartWithAllThree();
    ASSERT_EQ(Form4->Width(), 95);
    ASSERT_EQ(played, std::vector<std::string>{"/sounds/custom.wav"});

    // The middle of the 30 by 30 picture. The checks come before the release, so it is the press
    // alone that must dismiss the alarm.
    QTest::mousePress(Form4->Image3->Widget(), GetParam(), {}, QPoint(15, 15));
    EXPECT_FALSE(Form1->State.CustomAlarmPending);
    EXPECT_EQ(Form4->Width(), 65);
    EXPECT_FALSE(Form4->Image3->Visible());
    QTest::mouseRelease(Form4->Image3->Widget(), GetParam(), {}, QPoint(15, 15));
    // Closes whatever popup the clicks left open, one after another, so that none is still up when
    // the next tick runs.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();

    // The latch keeps it away for the rest of its minute.
    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_EQ(Form4->Width(), 65);
    EXPECT_EQ(played.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PendingAlarm,
                         ::testing::Values(Qt::LeftButton, Qt::RightButton, Qt::MiddleButton),
                         [](const auto& param) {
                             // Whatever is neither left nor right is named Middle, so a further
                             // button needs its own branch here or two tests would share a name.
                             return std::string(param.param == Qt::LeftButton    ? "Left"
                                                : param.param == Qt::RightButton ? "Right"
                                                                                 : "Middle");
                         });

TEST_F(AllThreeShown, PressesOnTheTombstoneAndTheOrbDoNothing) {
    StartWithAllThree();
    for (TImage* image : {Form4->Image1, Form4->Image2}) {
        // Nothing is reset between the two clicks: the second picture is tried on the state the
        // first one left.
        QTest::mouseClick(image->Widget(), Qt::LeftButton, {}, QPoint(15, 15));
        EXPECT_TRUE(Form1->State.CustomAlarmPending);
        EXPECT_EQ(Form4->Width(), 95);
    }
}

TEST_F(IndicatorStrip, TurningASwitchOffRemovesItsPictureAtTheNextTickButNotTheExclamationMark) {
    ClockState stored;
    stored.Flags = ClockState::DefaultFlags | ClockState::CustomAlarm;
    stored.CustomAlarmTime = 30;
    stored.CustomSound = "/sounds/custom.wav";
    WriteSettings(stored, DefaultWindow());
    SetGameMinute(30);
    StartClock();
    ASSERT_EQ(Form4->Width(), 95);

    Form3->CheckBox2->SetChecked(false); // graveyard
    // This switches the alarm off but does not dismiss the one already pending, so the exclamation
    // mark stays and only moves from 61 to 31 as the tombstone's place is filled.
    Form3->CheckBox4->SetChecked(false); // custom
    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_FALSE(Form4->Image1->Visible());
    EXPECT_EQ(Form4->Image2->Left(), 1);
    EXPECT_EQ(Form4->Image3->Left(), 31);
    EXPECT_EQ(Form4->Width(), 65);
}

TEST_F(IndicatorStrip, AtWidthZeroNothingOfItShows) {
    SetGameMinute(12 * 60); // midday: no period, no alarm
    StartClock();
    ShowClock();
    EXPECT_EQ(Form4->Width(), 0);
    EXPECT_EQ(Form4->Widget()->width(), 0);
    // The strip disappears by its width alone; the form itself still counts as visible.
    EXPECT_TRUE(Form4->Visible());
    // Not even the frame: there is nothing to paint.
    EXPECT_TRUE(Form4->Widget()->grab().isNull());

    // It comes back at its place when a picture is due.
    SetGameMinute(22 * 60);
    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_EQ(Form4->Width(), 35);
    // 128 is the clock's width, so the strip starts right at the clock's right edge.
    EXPECT_EQ(Form4->Left(), Form1->Left() + 128);
    EXPECT_FALSE(Form4->Widget()->grab().isNull());
}

TEST_F(IndicatorStrip, ThePicturesAreDrawnWithoutTheirMagentaInABlackFrame) {
    // Differs from both the frame's black and the magenta, and its bytes all differ, so a swap of
    // red and blue would show as well.
    const TColor stripColour = 0x00336699;
    ClockState stored;
    stored.Flags = ClockState::DefaultFlags | ClockState::CustomAlarm;
    stored.CustomAlarmTime = 30;
    stored.CustomSound = "/sounds/custom.wav";
    WriteSettings(stored, {100, 100, stripColour, 0x0000254A});
    SetGameMinute(30);
    StartClock();
    ShowClock();
    ASSERT_EQ(Form4->Width(), 95);
    EXPECT_EQ(Form4->Color(), stripColour);

    const QImage strip = Form4->Widget()->grab().toImage();
    // Asserted rather than expected, because the loops below read pixels up to x 94 and y 31.
    ASSERT_EQ(strip.width(), 95);
    ASSERT_EQ(strip.height(), 32);
    int magenta = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            magenta += PixelColor(strip, x, y) == clFuchsia;
    // A single check on the total, instead of one for each of the 95 * 32 pixels.
    EXPECT_EQ(magenta, 0);
    for (int x = 0; x < 95; ++x) {
        EXPECT_EQ(PixelColor(strip, x, 0), clBlack) << "top edge at " << x;
        EXPECT_EQ(PixelColor(strip, x, 31), clBlack) << "bottom edge at " << x;
    }
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(PixelColor(strip, 0, y), clBlack) << "left edge at " << y;
        EXPECT_EQ(PixelColor(strip, 94, y), clBlack) << "right edge at " << y;
    }
    // Each picture: where its bitmap is magenta the strip's colour shows,
    // elsewhere the bitmap's own pixel.
    const TImage* images[] = {Form4->Image1, Form4->Image2, Form4->Image3};
    for (const TImage* image : images) {
        const QImage bitmap = image->Picture().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(bitmap.size(), QSize(30, 30));
        // By VCL convention the lower left pixel of a bitmap gives its transparent colour, hence
        // row 29 of column 0.
        EXPECT_EQ(PixelColor(bitmap, 0, 29), clFuchsia) << image->Name();
        int figure = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const TColor source = PixelColor(bitmap, x, y);
                // Moves a bitmap position to the strip: the orb at left 31 has its pixel (0, 29)
                // at (31, 30).
                const TColor shown = PixelColor(strip, image->Left() + x, 1 + y);
                if (source == clFuchsia) {
                    EXPECT_EQ(shown, stripColour) << image->Name() << " at " << x << "," << y;
                } else {
                    EXPECT_EQ(shown, source) << image->Name() << " at " << x << "," << y;
                    ++figure;
                }
            }
        }
        // Without this a bitmap that is magenta all over would pass the loop above; more than 150
        // of the 900 pixels must belong to the figure.
        EXPECT_GT(figure, 150) << image->Name();
    }
    // Three pixels of the strip's colour after the last picture, then the frame.
    for (int x = 91; x < 94; ++x)
        EXPECT_EQ(PixelColor(strip, x, 15), stripColour);
}

} // namespace
