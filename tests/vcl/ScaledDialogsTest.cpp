// The program's dialogs on a 1280 x 800 screen at 200 % (QT_SCALE_FACTOR=2,
// set by CTest): with their frames they fit the screen's free area, and OK
// and Cancel stay on it.
#include "VclTestSupport.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>

#include <stdexcept>

namespace {

// The clock and its strip: small windows that stay on top, the panel below them.
class TKeptOnTop : public TForm {
public:
    // Arguments after the form pointer in CreateForm end up here. The test makes one window at
    // 100, 128 wide, and one at 228, 95 wide, so they touch and cover columns 100 to 322 of the
    // top 32 rows.
    TKeptOnTop(TComponent* Owner, int Left, int Width) : TForm(Owner) {
        SetBorderStyle(bsNone);
        SetFormStyle(fsStayOnTop);
        SetBounds(Left, 0, Width, 32);
    }
};

class TPanel : public TForm {
public:
    explicit TPanel(TComponent* Owner) : TForm(Owner) {
        SetBorderStyle(bsNone);
        SetBounds(250, 330, 128, 134);
        ColorDialog1 = new TColorDialog(this);
        OpenDialog1 = new TOpenDialog(this);
        OpenDialog1->SetFilter("Wave files (*.wav)|*.WAV|All files (*.*)|*.*");
    }
    TColorDialog* ColorDialog1;
    TOpenDialog* OpenDialog1;
};

// One way to bring up a dialog. `open` gets both the panel and the application, though each case
// uses only one of them.
struct DialogCase {
    const char* name;
    std::function<void(TPanel*, TApplication&)> open;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DialogCase. Failure messages then show the case's name instead of its raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaledDialogs : public VclTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ScaledDialogs, FitTheScreenWithTheirButtons) {
    // Sizes are in device-independent pixels: 1280 / 2 = 640 and 800 / 2 = 400. Without the scale
    // factor the later checks would measure a roomier screen, so the test stops here.
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(640, 400)) << "1280 x 800 at 200 %";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    TPanel* panel = nullptr;
    app.CreateForm(panel);
    ShowAndWait(panel);
    TKeptOnTop* clock = nullptr;
    TKeptOnTop* strip = nullptr;
    app.CreateForm(clock, 100, 128);
    app.CreateForm(strip, 228, 95);
    ShowAndWait(clock);
    ShowAndWait(strip);

    QRect frame, client;
    std::vector<QRect> buttons;
    bool staysOnTop = false;
    // The answer is set up before `open`, because the dialog is rejected from inside this
    // callback. Everything needed later is copied into locals here, with the buttons in global
    // coordinates so that they compare directly with `area`.
    ModalAnswer<QDialog> look([&](QDialog* dialog) {
        staysOnTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        frame = dialog->frameGeometry();
        client = dialog->geometry();
        for (auto* box : dialog->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                if (button->isVisible())
                    buttons.push_back(QRect(button->mapToGlobal(QPoint(0, 0)), button->size()));
        dialog->reject();
    });
    GetParam().open(panel, app);
    ASSERT_TRUE(look.answered());
    // If frame and client were equally high, the check below would say nothing about room for a
    // title bar.
    EXPECT_GT(frame.height(), client.height()) << "the offscreen screen gives windows a frame";
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    // An empty list would let the loop below pass without checking a button.
    ASSERT_FALSE(buttons.empty());
    for (const QRect& button : buttons)
        EXPECT_TRUE(area.contains(button)) << button.x() << "," << button.y();
    // Above the windows kept on top, and none of it under them.
    EXPECT_TRUE(staysOnTop);
    for (TForm* kept : {static_cast<TForm*>(clock), static_cast<TForm*>(strip)})
        EXPECT_FALSE(frame.intersects(kept->Widget()->frameGeometry()))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ScaledDialogs,
    ::testing::Values(DialogCase{"Colour",
                                 [](TPanel* panel, TApplication&) { panel->ColorDialog1->Execute(); }},
                      DialogCase{"Open", [](TPanel* panel, TApplication&) { panel->OpenDialog1->Execute(); }},
                      DialogCase{"ExceptionBox",
                                 [](TPanel*, TApplication& app) {
                                     // With no handler assigned, ShowException puts up its own
                                     // box, which is the dialog this case measures.
                                     app.OnException = nullptr;
                                     app.ShowException(std::runtime_error("The clock could not be read"));
                                 }}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
