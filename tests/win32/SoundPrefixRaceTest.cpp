// The sound thread maps a DOS path into the chosen Wine prefix while the
// window thread may choose another one (the ▶ of the alarms panel does):
// under ThreadSanitizer any unguarded sharing of the prefix fails this test.

#include "DosPath.h"
#include "PlaySound.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SoundAndPrefix, ChoosingAPrefixWhileSoundsStartIsSafe) {
    // No sound server: each sound fails quickly and the next one starts.
    testsupport::ScopedEnv server{"PULSE_SERVER", "unix:/nonexistent/talvoran-test"};
    for (int round = 0; round < 200; ++round) {
        PlaySoundA("C:\\Games\\Talvoran\\resource\\gong.wav", nullptr,
                   SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
        // Long enough that a torn copy would show as a freed buffer.
        UseWinePrefix("/home/player/Games/talvoran-" + std::string(64, static_cast<char>('a' + round % 26)));
    }
    ShutdownSound();
    EXPECT_FALSE(SoundIsPlaying());
    UseWinePrefix("");
}

} // namespace
