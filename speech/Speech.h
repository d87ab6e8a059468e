#pragma once

// The clock's voice: warnings said aloud through the desktop's speech, in the
// background. The speech module, and with it the desktop's text-to-speech, is
// loaded by the first request, on a thread of its own, so that neither the
// start, the tick nor quitting ever waits for it; the calls here return at
// once, and what they report comes back through the caller's event loop.

#include "SpeechEngine.h"

#include <functional>
#include <string>
#include <vector>

// Says text, ending whatever the clock was still saying. Failed runs later,
// in the caller's thread, with the reason when it cannot be said (no speech
// module, no engine that works, an engine's error, not heard within two
// seconds, a speech service that holds the speech thread up: then at once);
// it never runs once the text has been said, nor for a text superseded by a
// later one or by StopSpeech.
void SayAloud(const std::string& text, const SpeechStyle& style,
              std::function<void(const std::string& reason)> failed);

// True from SayAloud until the text has been said or given up on (when it is
// not heard within two seconds, or does not end within a minute); never
// blocks.
bool SpeechUnderWay();

// Ends what is being said.
void StopSpeech();

// The voices the desktop's speech has, or the reason there are none; answered
// in the caller's thread, within two seconds. Loads the speech module, as a
// first speech would.
void AskSpeechVoices(
    std::function<void(const std::vector<std::string>& voices, const std::string& problem)> answer);

// Ends the speech thread, waiting for it at most a second: one held up by a
// speech service that does not answer is left to end with the program. Runs
// by itself as the application quits. The next request starts afresh.
void ShutdownSpeech();
// Whether a speech thread left behind by ShutdownSpeech is still inside a
// speech service that did not let go in time.
bool SpeechLeftBehind();
// Whether a speech module was loaded in this run. Qt's multimedia, which
// flite plays through, tears its connection to the sound server down at
// exit while that connection's own thread still runs, and now and then
// aborts the program there.
bool SpeechModuleLoaded();

// Where the speech module is looked for, first to last: beside the program,
// then in the folder the install put it in (when there is one).
std::vector<std::string> SpeechModuleCandidates();
// Tests load a module of their own (an empty path: none at all).
void UseSpeechModule(std::vector<std::string> candidates);
