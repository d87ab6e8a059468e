#pragma once

// The text of an INI file, kept byte for byte: reading a value leaves the
// text alone, and setting one rewrites only that key's line (or adds one), so
// comments, blank lines, keys the clock does not know and values in bytes
// that are not UTF-8 come back out exactly as they went in. Values are read
// as Qt writes them: a value in double quotes may hold ';' and ',', and
// backslash escapes (\\ \" \n \t \r \0 \a \b \f \v, \x with hex digits) are
// decoded. An unquoted ';' begins a comment. Names match in their letter case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IniText {
public:
    explicit IniText(std::string_view bytes = {});

    // The value of key in [section], decoded; a key given twice counts as
    // given last. None when absent.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // Sets the key's value: its last line is rewritten in place (what stands
    // before the value is kept), else a line is added at the end of the
    // section, else the section is added at the end of the text.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    struct Line {
        std::string text; // without its line end
        std::string end;  // "\n", "\r\n" or "" for a last line without one
    };
    struct Found {
        std::size_t line;
        std::size_t valueStart; // where the value begins in the line's text
    };
    std::optional<Found> Find(std::string_view section, std::string_view key) const;
    std::string LineEnd() const;

    std::vector<Line> lines;
};

// The value as a line of the file holds it: quoted when it has to be, with
// backslashes, quotes and control characters escaped; other bytes unchanged.
std::string EncodedIniValue(std::string_view value);
