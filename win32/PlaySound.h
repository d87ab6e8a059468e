#pragma once

#include "Win32Types.h"

inline constexpr DWORD SND_ASYNC = 0x0001;
inline constexpr DWORD SND_NODEFAULT = 0x0002;
inline constexpr DWORD SND_NOSTOP = 0x0010;
inline constexpr DWORD SND_FILENAME = 0x00020000;

// Plays the wave file pszSound in the background through the desktop's sound
// server; a DOS path "X:\..." names a file inside the Wine prefix. The call
// never waits for the server. With SND_NOSTOP a sound of this program that is
// still playing is left alone and the new one is dropped (FALSE); without it
// the new sound replaces the old one. A file that cannot be played gives the
// desktop's alert sound unless SND_NODEFAULT is given. TRUE means the sound was
// handed to the background player.
//
// Only asynchronous playing of a named file is offered (SND_FILENAME |
// SND_ASYNC with SND_NOSTOP and SND_NODEFAULT as wanted); hmod is ignored, as
// Windows does for files. Any other request, a null name included, is refused
// with FALSE.
BOOL PlaySoundA(LPCSTR pszSound, HMODULE hmod, DWORD fdwSound);

// Not part of Win32. True from an accepted PlaySoundA until its sound has
// finished (or was given up on); never blocks.
bool SoundIsPlaying();

// Not part of Win32. Stops the sound, closes the connection to the sound server
// and ends the background player; the next PlaySoundA starts afresh. Runs by
// itself when the program exits.
void ShutdownSound();

// Not part of Win32. Connects to the sound server in the background, so that
// the first sound starts as soon as any later one (loading the server's
// client library and connecting take tens of milliseconds). Never blocks;
// without a server nothing happens and the first sound tries again.
void PrepareSound();
