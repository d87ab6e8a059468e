#pragma once

// The clock's texts in the player's language. Every text of ours passes
// through translate() with its English source; lupdate finds the texts by
// that function's name, so the context and the source must be string
// literals at the call. Without a translator (an English desktop, the
// tests) the source comes back as it is, byte for byte.

#include <cstdint>
#include <initializer_list>
#include <string>

// Marks a text for lupdate where it is translated later, by translate() with
// the same context; the same definition as Qt's, for code without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// A translator: the text for a source in a context, or nullptr to keep the
// source. n is the count of a plural text ("%n alarm(s)"), -1 for none.
using TranslateHook = const char* (*)(const char* context, const char* text, const char* disambiguation,
                                      int n);

// The program sets its translator here; nullptr goes back to English.
void SetTranslateHook(TranslateHook hook);
TranslateHook CurrentTranslateHook();

// The text for source text in context. English plurals are written "(s)":
// without a translator "%n alarm(s)" is "1 alarm" or "2 alarms". %n becomes
// the count in any language.
std::string translate(const char* context, const char* text);
std::string translate(const char* context, const char* text, const char* disambiguation, std::int64_t n = -1);

// Puts the arguments in place of %1, %2... (up to %9) in one pass, so an
// argument that holds "%2" is not touched again.
std::string FillIn(const std::string& pattern, std::initializer_list<std::string> arguments);

// English for the texts made while it lives (text meant for scripts).
class UntranslatedTexts {
public:
    UntranslatedTexts() : kept_(CurrentTranslateHook()) { SetTranslateHook(nullptr); }
    ~UntranslatedTexts() { SetTranslateHook(kept_); }
    UntranslatedTexts(const UntranslatedTexts&) = delete;
    UntranslatedTexts& operator=(const UntranslatedTexts&) = delete;

private:
    TranslateHook kept_;
};
