/*
 * Tests a form that carries a shape and a picture, and then a timer, mostly by their visible
 * effects: pixels read back from the window, mouse input sent to widgets, and ticks counted over
 * time. Bitmaps are built in memory, so each expected pixel follows from a colour list in the
 * test. StripTest makes and shows a fresh form before every test, and the picture sits one pixel
 * in from the form's corner, so window coordinates are picture coordinates plus one. The timer
 * tests need no form, only a running event loop, which their waits provide.
 */
#include "VclTestSupport.h"

#include <QMenu>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <cstring>
#include <stdexcept>

namespace {

// A 24-bit uncompressed BMP file, rows stored bottom-up as the format has it.
// `pixels` is given top row first, as 0xRRGGBB values.
std::vector<unsigned char> Bmp24(int width, int height, const std::vector<std::uint32_t>& pixels) {
    // BMP rows are padded to a multiple of four bytes. A width of 4 gives 12 bytes and no padding;
    // a width of 6 gives 18, rounded up to 20.
    const int rowSize = (width * 3 + 3) & ~3;
    const int dataSize = rowSize * height;
    // Header fields not written below stay 0, among them the compression field, where 0 means
    // uncompressed. The row padding is zero for the same reason.
    std::vector<unsigned char> file(54 + static_cast<std::size_t>(dataSize), 0);
    // Writes the low byte first, as BMP headers require, whatever the byte order of the machine.
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<std::uint32_t>(file.size()));
    // Pixel data starts right after the 14-byte file header and the 40-byte info header: 14 + 40 =
    // 54.
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    // A positive height is what tells a reader that the rows are stored bottom-up; the loop below
    // has to match it.
    put32(22, static_cast<std::uint32_t>(height));
    file[26] = 1;  // planes
    file[28] = 24; // bits per pixel
    put32(34, static_cast<std::uint32_t>(dataSize));
    for (int y = 0; y < height; ++y) {
        // Flips the row order. For a 4 x 4 picture the top row, y = 0, goes to 54 + 3 * 12 = 90,
        // and the bottom row, y = 3, to 54.
        const std::size_t row = 54 + static_cast<std::size_t>((height - 1 - y) * rowSize);
        for (int x = 0; x < width; ++x) {
            // The caller must supply at least width * height values; the index is not checked.
            const std::uint32_t rgb = pixels[static_cast<std::size_t>(y * width + x)];
            const std::size_t at = row + static_cast<std::size_t>(x * 3);
            file[at] = static_cast<unsigned char>(rgb);           // blue
            file[at + 1] = static_cast<unsigned char>(rgb >> 8);  // green
            file[at + 2] = static_cast<unsigned char>(rgb >> 16); // red
        }
    }
    return file;
}

constexpr std::uint32_t M = 0xFF00FF; // magenta
constexpr std::uint32_t R = 0xFF0000; // red
constexpr std::uint32_t B = 0x0000FF; // blue

// A borderless 95 x 32 form with a shape over its whole client area and a small picture in the top
// left corner.
class TStrip : public TForm {
public:
    explicit TStrip(TComponent* Owner) : TForm(Owner) {
        SetName("Form4");
        SetBorderStyle(bsNone);
        SetClientWidth(95);
        SetClientHeight(32);
        // Form colours are 0x00BBGGRR, so this is red CC, green 99, blue 66. It is the background
        // that the pixel checks expect wherever nothing is drawn.
        SetColor(0x006699CC);
        Shape1 = new TShape(this);
        Shape1->SetName("Shape1");
        Shape1->SetAlign(alClient);
        // With a clear brush only the outline is painted, so the inside keeps showing the form's
        // colour.
        Shape1->SetBrushStyle(bsClear);
        Image1 = new TImage(this);
        Image1->SetName("Image1");
        // Offset by one pixel so that the picture lies just inside the frame, covering window
        // pixels 1 to 4 both ways.
        Image1->SetBounds(1, 1, 4, 4);
        Image1->SetTransparent(true);
    }
    TShape* Shape1;
    TImage* Image1;
};

class StripTest : public VclTest {
protected:
    void SetUp() override {
        // CreateForm fills the pointer through a reference, so strip can be used only from here
        // on.
        app.CreateForm(strip);
        strip->SetLeft(200);
        strip->SetTop(100);
        ShowAndWait(strip);
    }
    QWidget* window() { return strip->Widget(); }
    TStrip* strip = nullptr;
};

} // namespace

// Runs the same checks at three sizes on one form, so a shape that kept its first size would fail
// from the second round on.
TEST_F(StripTest, TheShapeIsAOnePixelBlackFrameOnTheOutermostPixelsFollowingTheWindowsSize) {
    for (QSize size : {QSize(95, 32), QSize(35, 32), QSize(128, 212)}) {
        strip->SetClientWidth(size.width());
        strip->SetClientHeight(size.height());
        const int w = size.width(), h = size.height();
        const QImage image = window()->grab().toImage();
        // The points below are computed from w and h, so a grab of another size would make them
        // meaningless; hence the assertion.
        ASSERT_EQ(image.size(), size);
        for (QPoint p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1),
                         QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)})
            EXPECT_EQ(QColorToColor(image.pixelColor(p)), clBlack)
                << w << "x" << h << " at " << p.x() << "," << p.y();
        // Points in the picture's area are left out, since this test is about the shape alone.
        // That drops (1, 1) at every size, while (w - 2, h - 2), which is (93, 30) at the first
        // size, is checked.
        for (QPoint p : {QPoint(1, 1), QPoint(w - 2, h - 2), QPoint(w / 2, h / 2)})
            if (!QRect(1, 1, 4, 4).contains(p)) {
                EXPECT_EQ(QColorToColor(image.pixelColor(p)), 0x006699CCu)
                    << "the clear brush shows the window: " << p.x() << "," << p.y();
            }
    }
}

// Reads one pixel well inside and one on the left edge: the brush changes the inside and leaves
// the black outline alone.
TEST_F(StripTest, ASolidShapeIsFilledWithItsBrush) {
    strip->Shape1->SetBrushStyle(bsSolid);
    strip->Shape1->SetBrushColor(clWhite);
    EXPECT_EQ(PixelColor(window(), 40, 16), clWhite);
    EXPECT_EQ(PixelColor(window(), 0, 16), clBlack);
}

TEST_F(StripTest, APressOnTheFrameBelongsToTheFormNotToTheShape) {
    TPopupMenu* menu = new TPopupMenu(strip);
    menu->Items()->Add(new TMenuItem(strip));
    strip->SetPopupMenu(menu);
    // Column 0 is part of the frame. This lookup is the real proof that the shape is passed over,
    // because the click below is sent straight to the form's widget and would reach it in any
    // case. The result can be null, which the failure message allows for.
    QWidget* under = QApplication::widgetAt(window()->mapToGlobal(QPoint(0, 10)));
    EXPECT_EQ(under, window()) << (under ? under->metaObject()->className() : "none");
    QTest::mouseClick(window(), Qt::RightButton, {}, QPoint(0, 10));
    EXPECT_TRUE(WaitFor([&] { return menu->Menu()->isVisible(); }))
        << "the frame lets the click through to the form beneath";
}

// Loads two pictures whose bottom-left pixels differ, then turns transparency off, reading the
// window after each change.
TEST_F(StripTest, APictureIsDrawnWithTheColourOfItsBottomLeftPixelLeftOut) {
    // Magenta around a red pixel; bottom-left is magenta.
    const auto bmp = Bmp24(4, 4,
                           {M, M, M, M, //
                            M, R, M, M, //
                            M, M, B, M, //
                            M, M, M, M});
    ASSERT_TRUE(strip->Image1->LoadFromMemory(bmp.data(), bmp.size()));
    EXPECT_EQ(strip->Image1->Picture().size(), QSize(4, 4));
    EXPECT_EQ(PixelColor(window(), 1 + 1, 1 + 1), 0x000000FFu) << "red stays (0x00BBGGRR)";
    EXPECT_EQ(PixelColor(window(), 1 + 2, 1 + 2), 0x00FF0000u) << "blue stays";
    EXPECT_EQ(PixelColor(window(), 1 + 0, 1 + 0), 0x006699CCu) << "magenta is left out";
    EXPECT_EQ(PixelColor(window(), 1 + 3, 1 + 3), 0x006699CCu);

    // The key is whatever the bottom-left pixel holds, not magenta as such.
    const auto blueKey = Bmp24(4, 4,
                               {M, M, M, M, //
                                M, R, B, M, //
                                M, M, M, M, //
                                B, M, M, M});
    // Loading again must also pick the key again. Entry 12 of the list, the bottom-left pixel, is
    // now blue, so the blue at column 2, row 1 disappears along with it.
    ASSERT_TRUE(strip->Image1->LoadFromMemory(blueKey.data(), blueKey.size()));
    EXPECT_EQ(PixelColor(window(), 1 + 0, 1 + 0), 0x00FF00FFu) << "magenta shows when it is not the key";
    EXPECT_EQ(PixelColor(window(), 1 + 2, 1 + 1), 0x006699CCu) << "blue is left out";
    EXPECT_EQ(PixelColor(window(), 1 + 0, 1 + 3), 0x006699CCu);

    // Switched without loading again, so the key pixel must still be held in the picture with its
    // own colour.
    strip->Image1->SetTransparent(false);
    EXPECT_EQ(PixelColor(window(), 1 + 0, 1 + 3), 0x00FF0000u) << "an opaque picture shows every pixel";
}

TEST_F(StripTest, BytesThatAreNoPictureLeaveThePictureAsItWas) {
    const auto bmp = Bmp24(4, 4, std::vector<std::uint32_t>(16, R));
    ASSERT_TRUE(strip->Image1->LoadFromMemory(bmp.data(), bmp.size()));
    // Begins with the BMP signature, so a check of the first two bytes alone would accept it. The
    // size passed below includes the terminating zero.
    const unsigned char junk[] = "BM this is not a bitmap";
    EXPECT_FALSE(strip->Image1->LoadFromMemory(junk, sizeof junk));
    EXPECT_FALSE(strip->Image1->LoadFromMemory(nullptr, 0));
    // Both failed loads must leave the red picture in place, neither emptied nor half replaced.
    EXPECT_FALSE(strip->Image1->Empty());
    EXPECT_EQ(strip->Image1->Picture().pixelColor(0, 0), QColor(255, 0, 0));
}

TEST_F(StripTest, OnAScaledScreenTheLargerDrawingIsShownNotTheSmallOneEnlarged) {
    // 4 x 4: red on magenta. 8 x 8: its own drawing, with a blue dot in the
    // middle that the small one has no room for.
    std::vector<std::uint32_t> small(16, R);
    // Entry 12 is row 3, column 0, the bottom-left pixel that becomes the key. In the 8 x 8
    // drawing the same corner is 7 * 8 = 56.
    small[12] = M;
    std::vector<std::uint32_t> large(64, R);
    large[56] = M;
    // The four centre pixels, columns 3 and 4 of rows 3 and 4.
    large[3 * 8 + 3] = large[3 * 8 + 4] = large[4 * 8 + 3] = large[4 * 8 + 4] = B;
    const auto smallBmp = Bmp24(4, 4, small);
    const auto largeBmp = Bmp24(8, 8, large);
    ASSERT_TRUE(strip->Image1->LoadFromMemory(smallBmp.data(), smallBmp.size()));
    // A factor of 2 on a 4 x 4 picture calls for 8 x 8, so 6 x 6 must be refused. It is all blue,
    // so it would also show up in the pixel checks if it were kept.
    const auto wrongSize = Bmp24(6, 6, std::vector<std::uint32_t>(36, B));
    EXPECT_FALSE(strip->Image1->AddScaledFromMemory(wrongSize.data(), wrongSize.size(), 2));
    ASSERT_TRUE(strip->Image1->AddScaledFromMemory(largeBmp.data(), largeBmp.size(), 2));

    // Draws the picture's widget into a pixmap that claims the given pixel ratio, which imitates a
    // scaled screen without needing one. At 2.0 the pixmap is 12 x 12 device pixels and the
    // picture fills the first 8 x 8 of them.
    const auto drawnAt = [this](qreal ratio) {
        QPixmap target(QSize(6, 6) * ratio);
        // Has to be set before rendering, since the painter takes its scale from the pixmap.
        target.setDevicePixelRatio(ratio);
        strip->Image1->Widget()->render(&target);
        return target.toImage();
    };
    const QImage doubled = drawnAt(2.0);
    // Each device pixel must equal one pixel of the large drawing. The small one enlarged would
    // give red at the centre instead of blue.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const QColor expected =
                x == 0 && y == 7 ? QColor(0xCC, 0x99, 0x66) // the strip shows through
                                 : (large[static_cast<std::size_t>(y * 8 + x)] == B ? QColor(0, 0, 255)
                                                                                    : QColor(255, 0, 0));
            EXPECT_EQ(doubled.pixelColor(x, y), expected) << x << "," << y;
        }
    // At 100 % the small drawing, pixel for pixel.
    const QImage plain = drawnAt(1.0);
    EXPECT_EQ(plain.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(plain.pixelColor(2, 2), QColor(255, 0, 0));
    // At 150 % the larger drawing, brought down: its blue dot still shows.
    const QImage between = drawnAt(1.5);
    // Eight pixels shrink to six, so device pixel 3 starts at source pixel 3 * 8 / 6 = 4, inside
    // the dot. Scaling may blend it with red, hence a lower bound and not an exact colour; the
    // small drawing has no blue there at all.
    EXPECT_GT(between.pixelColor(3, 3).blue(), 100);
    // A new picture drops the larger drawings of the old one.
    ASSERT_TRUE(strip->Image1->LoadFromMemory(smallBmp.data(), smallBmp.size()));
    // Pixel (3, 3) was blue at this ratio before, so red shows that the small drawing is being
    // enlarged again.
    EXPECT_EQ(drawnAt(2.0).pixelColor(3, 3), QColor(255, 0, 0));
}

// Red with the bottom-left pixel magenta (the key).
std::vector<unsigned char> RedPicture() {
    std::vector<std::uint32_t> pixels(16, R);
    pixels[12] = M;
    return Bmp24(4, 4, pixels);
}

// Sends clicks to the picture while it is enabled, then disables it and clicks the same spot
// through the form.
TEST_F(StripTest, AnEnabledPictureTakesEveryButtonADisabledOneLetsPressesThrough) {
    const auto bmp = RedPicture();
    ASSERT_TRUE(strip->Image1->LoadFromMemory(bmp.data(), bmp.size()));
    std::vector<int> presses;
    strip->Image1->OnMouseDown = [&](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
        EXPECT_EQ(Sender, strip->Image1);
        // Handler coordinates count from the picture's own corner, not from the form's, so they
        // equal the point clicked.
        EXPECT_EQ(QPoint(X, Y), QPoint(2, 3));
        presses.push_back(Button);
    };
    QWidget* picture = strip->Image1->Widget();
    for (auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(picture, button, {}, QPoint(2, 3));
    // One entry for each click and in the same order, so this also catches a press reported twice.
    EXPECT_EQ(presses, (std::vector<int>{mbLeft, mbRight, mbMiddle}));

    strip->Image1->SetEnabled(false);
    EXPECT_NE(QApplication::widgetAt(picture->mapToGlobal(QPoint(2, 3))), picture);
    // The same spot in the form's coordinates, (3, 4), which is where the press lands once the
    // picture is passed over.
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(1 + 2, 1 + 3));
    EXPECT_EQ(presses.size(), 3u) << "a disabled picture takes no input";
    EXPECT_EQ(PixelColor(window(), 2, 2), 0x000000FFu) << "and is still drawn";
}

TEST_F(StripTest, PicturesMoveAndHide) {
    const auto bmp = RedPicture();
    ASSERT_TRUE(strip->Image1->LoadFromMemory(bmp.data(), bmp.size()));
    // Only the left edge changes: the picture now covers columns 31 to 34, so its red pixel at (1,
    // 1) is found at (32, 2) and its old place shows the form again.
    strip->Image1->SetLeft(31);
    EXPECT_EQ(PixelColor(window(), 32, 2), 0x000000FFu);
    EXPECT_EQ(PixelColor(window(), 2, 2), 0x006699CCu);
    strip->Image1->SetVisible(false);
    EXPECT_FALSE(strip->Image1->Visible());
    EXPECT_EQ(PixelColor(window(), 32, 2), 0x006699CCu);
}

using TimerTest = VclTest;

TEST_F(TimerTest, AnEnabledTimerTicksOnTheUiThreadAndADisabledOneDoesNot) {
    TTimer timer(nullptr);
    timer.SetName("Timer1");
    EXPECT_EQ(timer.Timer()->objectName(), "Timer1");
    // Disabled before the interval is set, so the first wait also shows that setting an interval
    // does not start the timer.
    timer.SetEnabled(false);
    timer.SetInterval(20);
    int ticks = 0;
    const auto uiThread = QThread::currentThread();
    timer.OnTimer = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &timer);
        EXPECT_EQ(QThread::currentThread(), uiThread);
        ++ticks;
    };
    // Long enough for about five ticks of 20 ms if the timer were running.
    QTest::qWait(100);
    EXPECT_EQ(ticks, 0);

    timer.SetEnabled(true);
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }));
    timer.SetEnabled(false);
    // Read after disabling, so any later tick would raise the count above it.
    const int stopped = ticks;
    QTest::qWait(100);
    EXPECT_EQ(ticks, stopped);

    // A plain QTimer with interval 0 fires on every pass of the event loop, so zero needs handling
    // of its own here.
    timer.SetInterval(0);
    timer.SetEnabled(true);
    QTest::qWait(60);
    EXPECT_EQ(ticks, stopped) << "an interval of 0 never ticks";
}

TEST_F(TimerTest, AFailingTickIsShownAndTheTimerGoesOn) {
    TTimer timer(nullptr);
    // The timer is never enabled explicitly, so the test also relies on a new timer being enabled.
    timer.SetInterval(10);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) {
        // Only the first tick throws, so later ticks prove that the timer survived, and exactly
        // one message is expected in exceptions.
        if (++ticks == 1)
            throw std::runtime_error("tick");
    };
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }));
    EXPECT_EQ(exceptions, std::vector<std::string>{"tick"});
}
