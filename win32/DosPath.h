#pragma once

#include <string>
#include <string_view>

// The Wine prefix that holds the game: $WINEPREFIX when set, else ~/.wine.
std::string WinePrefix();

// Maps a DOS path "X:\dir\file" to the file inside the Wine prefix
// (<prefix>/dosdevices/x:/dir/file), matching each component exactly first and
// then case-insensitively, as Wine does. '\' and '/' both separate. Any other
// path is a native path and comes back unchanged.
std::string MapDosPath(std::string_view path);
