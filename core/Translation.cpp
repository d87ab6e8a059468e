/*
 * Turns English source texts into the player's language through one process-wide hook, which is
 * held in an atomic and read once per call. Without a translation the source itself is used and
 * its "(s)" settled by the count. FillIn is a separate step for numbered arguments, which
 * translate leaves untouched.
 */
#include "Translation.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

std::atomic<TranslateHook> Hook{nullptr};

void Replace(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would never
    // end.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// The English source's own plural: "(s)" stays only for another count than one.
std::string EnglishPlural(std::string text, std::int64_t n) {
    Replace(text, "(s)", n == 1 ? "" : "s");
    return text;
}

} // namespace

void SetTranslateHook(TranslateHook hook) {
    Hook.store(hook);
}

TranslateHook CurrentTranslateHook() {
    return Hook.load();
}

std::string translate(const char* context, const char* text) {
    return translate(context, text, nullptr, -1);
}

std::string translate(const char* context, const char* text, const char* disambiguation, std::int64_t n) {
    const TranslateHook hook = Hook.load();
    // A count past int picks its plural form as the largest int would.
    const int count =
        n < 0 ? -1 : static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
    const char* translated = hook ? hook(context, text, disambiguation, count) : nullptr;
    std::string result = translated && *translated ? translated : text;
    if (n < 0)
        return result;
    // Only the English fallback needs its "(s)" settled, and an empty translation counts as none.
    // With n = 2, "%n alarm(s)" becomes "%n alarms" here and "2 alarms" below, where the full
    // count is written even if the hook got a capped one.
    if (!translated || !*translated)
        result = EnglishPlural(result, n);
    Replace(result, "%n", std::to_string(n));
    return result;
}

std::string FillIn(const std::string& pattern, std::initializer_list<std::string> arguments) {
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // "%2" gives index 1. With only one argument the check below fails and "%2" stays in the
        // text as written.
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            result += *(arguments.begin() + index);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}
