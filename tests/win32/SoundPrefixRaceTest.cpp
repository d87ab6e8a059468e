// The sound thread maps a DOS path into the chosen Wine prefix while the
// window thread may choose another one (the ▶ of the alarms panel does):
// under ThreadSanitizer any unguarded sharing of the prefix fails this test.

#include "DosPath.h"
#include "PlaySound.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

TEST(SoundAndPrefix, ChoosingAPrefixWhileSoundsStartIsSafe) {
    // No sound server: each sound fails quickly and the next one starts.
    testsupport::ScopedEnv server{"PULSE_SERVER", "unix:/nonexistent/talvoran-test"};
    for (int round = 0; round < 50; ++round) {
        PlaySoundA("C:\\Games\\Talvoran\\resource\\gong.wav", nullptr,
                   SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
        // Long enough that a torn copy would show as a freed buffer.
        UseWinePrefix("/home/player/Games/talvoran-" + std::string(64, static_cast<char>('a' + round % 26)));
        // The player takes each request before the next one replaces it, so
        // that its mapping meets the choice above (the file is not there, so
        // each request ends within microseconds).
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ShutdownSound();
    EXPECT_FALSE(SoundIsPlaying());
    UseWinePrefix("");
}

} // namespace
