#pragma once

// Text that came from a file or another program, made safe to print on a
// terminal or to quote in a message: a name from a shared list may carry
// escape sequences that retitle or recolour the player's terminal, or a line
// break that fakes a line of the report.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Names are at most this long; a longer one, which only a refused file can
// hold, is cut to it where it is quoted.
constexpr std::size_t QuotedNameLength = 60;

// The text with every control character written out as an escape ("\n",
// "\t", "\r", "\x1b", "\u009b") and every byte that is no part of UTF-8 as
// "\xff"; everything else, a backslash too, stays as it is. A text of more
// than mostCharacters characters (code points, not bytes) is cut after that
// many and ends in "…"; no UTF-8 sequence is ever split.
std::string PrintableText(std::string_view text, std::size_t mostCharacters = std::string::npos);

// The length of the well-formed UTF-8 sequence that text starts with, and its
// code point; 0 when it starts with none (a stray byte, a sequence cut
// short, an overlong form, a surrogate, a point beyond Unicode).
std::size_t Utf8SequenceAt(std::string_view text, std::uint32_t& point);

// How many columns a terminal gives a text made printable (PrintableText):
// two for each wide East Asian character and emoji, none for a combining
// mark or a zero-width character, one for every other.
std::size_t DisplayWidth(std::string_view printable);
