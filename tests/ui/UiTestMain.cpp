// Qt needs its application object before any widget: the program's own
// Application makes it, exactly as the clock does at start-up. Each test then
// makes an application object of its own for its windows.
#include "Forms.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    return RUN_ALL_TESTS();
}
