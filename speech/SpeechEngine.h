#pragma once

// The boundary between the clock and its speech module. The module holds the
// desktop's text-to-speech; the clock loads it by name on the first speech
// (never at start, where it would only slow the first frame), so this header
// is all the two share: plain standard types, one factory function.

#include <functional>
#include <string>
#include <vector>

// How the warnings are said: a voice's name (empty: the desktop's own voice
// for the locale's language), a rate from -1 (slowest) through 0 (the
// voice's own) to 1, and a volume from 0 to 1.
struct SpeechStyle {
    std::string Voice;
    double Rate = 0.0;
    double Volume = 1.0;
};

// One speech engine, used on one thread only: the one that made it, which
// runs an event loop. It is made, called and destroyed there.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Why the engine cannot speak; empty when it can.
    virtual std::string Problem() const = 0;
    // The names of the voices it has.
    virtual std::vector<std::string> Voices() const = 0;
    // Says text once anything still being said has ended, ending that first:
    // a text is never started over another one. Started runs once the
    // speech is heard; ended runs once, with an empty text once it has been
    // said or with the reason it could not be. Both run from the event loop.
    // A later Say or Stop ends it without a call.
    virtual void Say(const std::string& text, const SpeechStyle& style, std::function<void()> started,
                     std::function<void(const std::string& failure)> ended) = 0;
    virtual void Stop() = 0;
};

// The module's one export: a new engine, for the calling thread.
using MakeSpeechEngineFunction = SpeechEngine* (*)();
constexpr const char* MakeSpeechEngineName = "TalvoranMakeSpeechEngine";
constexpr const char* SpeechModuleFileName = "libtalvoran-speech.so";
