#pragma once

// Every file the clock writes beside its settings file (the preferences, the
// own alarms) and every file it exports is written here, in one way:
//
// - The bytes go to a new file beside the target, which is synced and then
//   renamed over it. Each write, the sync, the close and the rename are
//   checked: a full disk, a crash or a kill half-way leave the old file as it
//   was (or no file, when there was none), never a short or empty one.
// - Only a regular file is replaced, or a new one made: a FIFO, a device, a
//   socket or a folder at the path is refused, and stays as it is.
// - A symbolic link is followed only when the player or the system (root)
//   owns it. Another user's link, planted in a folder others may write such
//   as /tmp, is refused: through it the player would replace a file of theirs
//   wherever the link points.
// - The path's bytes reach the file system as they are (a name that is no
//   UTF-8 included); missing folders on the way are made.
//
// Written with POSIX calls rather than QSaveFile: on this Qt a buffered save
// file can report a commit of a short file as done, it takes its name as a
// QString (losing bytes that are no UTF-8), and it follows every link.

#include <string>
#include <string_view>

// Empty when the file now holds bytes whole; otherwise why nothing was
// written, in a few words for a message ("No space left on device", "not a
// regular file"), and the file at the path is as it was.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);
