#pragma once

#include <string>
#include <string_view>

// The Wine prefix that holds the game: the one chosen with UseWinePrefix,
// else $WINEPREFIX when set, else ~/.wine. The registry calls read its
// system.reg and DOS paths are mapped into it.
std::string WinePrefix();

// From now on the registry and DOS paths go through prefix, whatever
// $WINEPREFIX says. An empty prefix goes back to $WINEPREFIX or ~/.wine.
void UseWinePrefix(const std::string& prefix);

// $HOME, else the user's home folder from the password database.
std::string HomeDirectory();

// Whether path is a DOS path: a drive letter, a colon and a separator
// ("C:\Games", "c:/games"). Any other path is a native one.
bool IsDosPath(std::string_view path);

// Maps a DOS path "X:\dir\file" to the file inside the Wine prefix
// (<prefix>/dosdevices/x:/dir/file), matching each component exactly first and
// then case-insensitively, as Wine does. '\' and '/' both separate. Any other
// path is a native path and comes back unchanged.
std::string MapDosPath(std::string_view path);

// The same through a given prefix (as WinePrefix() gives it), for a thread
// that took its copy of the prefix when its work was handed over.
std::string MapDosPath(std::string_view path, const std::string& prefix);
