// Talvoran Clock: the start-up sequence.

#include "SessionEnd.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Version.h"

#include <cstdio>
#include <exception>
#include <string_view>

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("Talvoran Clock %s\n", TalvoranVersion);
        return 0;
    }
    try {
        Application->Initialize();
        Application->SetTitle("Talvoran Clock");
        SessionEnd sessionEnd(CloseClockForSessionEnd);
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
