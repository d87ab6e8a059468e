// Talvoran Clock: the start-up sequence.

#include "PlaySound.h"
#include "SessionEnd.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WallClockWatch.h"

#include <QTimer>

#include <chrono>
#include <exception>

namespace {

constexpr std::chrono::seconds SoundPreparationDelay{1};

} // namespace

int main() {
    try {
        Application->Initialize();
        Application->SetTitle("Talvoran Clock");
        SessionEnd sessionEnd(CloseClockForSessionEnd);
        // The clock wakes when a game minute starts; a jump of the wall clock
        // in between gets its tick at once.
        WallClockWatch wallClock([] {
            if (Form1)
                Form1->TickSoon();
        });
        // An alarm sounds at the very start of its minute only when the
        // connection to the sound server is there already; made once the
        // clock is on screen.
        QTimer::singleShot(SoundPreparationDelay, [] { PrepareSound(); });
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->CreateForm(Form3);
        Application->CreateForm(Form4);
        Application->Run();
    } catch (const std::exception& E) {
        Application->ShowException(E);
    }
    return 0;
}
