#pragma once

#include "Win32Types.h"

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

// Not part of Win32. Stops the sound, closes the connection to the sound server
// and ends the background player, waiting for it at most a second: one held
// up by a hung server is left to end by itself. The next PlaySoundA starts
// afresh. Runs by itself when the program exits, so that ending never waits
// longer for the sound server.
void ShutdownSound();
