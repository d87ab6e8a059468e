// The indicator strip's handlers: docking at start, the layout that every tick
// runs, and the dismissal of the custom alarm's picture.

#include "Unit4.h"

#include "Unit1.h"

TForm4* Form4 = nullptr;

namespace {

constexpr int PictureStep = 30;
constexpr int FirstPictureLeft = 1;
constexpr int SpaceAfterLastPicture = 4;
static_assert(WidestStripWidth == FirstPictureLeft + 3 * PictureStep + SpaceAfterLastPicture);

} // namespace

TForm4::~TForm4() {
    if (Form4 == this)
        Form4 = nullptr;
}

void TForm4::FormCreate(TObject* /*Sender*/) {
    SetColor(Form1->Label1->Color());
    SetHeight(Form1->Height());
    SetTop(Form1->Top());
    SetLeft(Form1->StripLeft(Width()));
    Form1->Timer1->SetEnabled(true);
    // The first tick, before the loop runs: the clock shows the game time and
    // the strip has its width before either is seen.
    Form1->Timer1Timer(this);
}

void TForm4::UpdateIndicators() {
    const ClockState& state = Form1->State;
    // The player's own alarms share the custom alarm's mark.
    const bool alarmPending = state.CustomAlarmPending || Form1->Additions.OwnAlarmPending;
    if (!state.GraveyardActive && !state.NodeActive && !alarmPending) {
        SetWidth(0);
        SetLeft(Form1->StripLeft(0));
        return;
    }
    int x = FirstPictureLeft;
    const auto place = [&x](TImage* image, bool shown) {
        if (shown) {
            image->SetLeft(x);
            image->SetVisible(true);
            x += PictureStep;
        } else {
            image->SetVisible(false);
        }
    };
    place(Image1, state.GraveyardActive);
    place(Image2, state.NodeActive);
    place(Image3, alarmPending);
    SetWidth(x + SpaceAfterLastPicture);
    // Docked at the clock's left edge, the strip's right edge stays there.
    SetLeft(Form1->StripLeft(Width()));
}

void TForm4::Image3MouseDown(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/,
                             int /*Y*/) {
    Form1->State.CustomAlarmPending = false;
    Form1->Additions.OwnAlarmPending = false;
    UpdateIndicators();
}
