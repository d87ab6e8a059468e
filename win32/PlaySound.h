#pragma once

#include "Win32Types.h"

#include <chrono>

inline constexpr DWORD SND_ASYNC = 0x0001;
inline constexpr DWORD SND_NODEFAULT = 0x0002;
inline constexpr DWORD SND_NOSTOP = 0x0010;
inline constexpr DWORD SND_FILENAME = 0x00020000;

// Plays the wave file pszSound in the background through the desktop's sound
// server; a DOS path "X:\..." names a file inside the Wine prefix. The call
// never waits for the server or for the file. With SND_NOSTOP a sound of this
// program that is still playing is left alone and the new one is dropped
// (FALSE); without it the new sound replaces the old one. A file that cannot
// be played (no regular file, no sound, a format no decoder knows) gives the
// desktop's alert sound unless SND_NODEFAULT is given. Of a sound longer than
// a minute the first minute plays. TRUE means the sound was handed to the
// background player.
//
// Only asynchronous playing of a named file is offered (SND_FILENAME |
// SND_ASYNC with SND_NOSTOP and SND_NODEFAULT as wanted); hmod is ignored, as
// Windows does for files. Any other request, a null name included, is refused
// with FALSE.
BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);

// Not part of Win32. True from an accepted PlaySoundA until its sound has
// finished (or was given up on); never blocks. A player that hangs (in a
// sound server that does not answer) is given up on once its sound should
// long have ended, and the next sound starts a new one.
bool SoundIsPlaying();

// Not part of Win32. Ends the sound still playing and drops one not yet
// started; never waits. The player counts as playing until the server has let
// go of the sound, a few milliseconds later.
void StopSound();

// Not part of Win32. Starts the background player and has it load the sound
// libraries, without waiting for either, so that a first sound soon after
// does not wait for them. Without it the first PlaySoundA does the same.
void PrepareSound();

// Not part of Win32. Stops the sound, closes the connection to the sound server
// and ends the background player, waiting for it at most a second: one held
// up by a hung server is left to end by itself. The next PlaySoundA starts
// afresh. Runs by itself when the program exits, so that ending never waits
// longer for the sound server.
void ShutdownSound();

// Not part of Win32. How long the player waits for a sound before it gives up
// on it. The defaults are the program's; tests shorten them to see a give-up
// within a second.
struct SoundAllowances {
    // Past a sound's own length, for the server to play it out.
    std::chrono::milliseconds drain{5000};
    // The desktop's alert sound, whose length is the theme's business.
    std::chrono::milliseconds alert{10000};
    // Opening, decoding and handing a sound to a server that answers takes
    // well under a second.
    std::chrono::milliseconds start{5000};
    // What a worker may take beyond its own giving up before it counts as stuck.
    std::chrono::milliseconds stuck{2000};
};
void SetSoundAllowances(const SoundAllowances& allowances);
