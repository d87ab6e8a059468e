// Talvoran Clock: the start-up sequence.

#include "SessionEnd.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "WallClockWatch.h"

#include <exception>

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
