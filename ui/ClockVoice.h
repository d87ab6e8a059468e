#pragma once

// The clock's voice: its sounds through the sound player and its warnings
// through the desktop's speech, with the rules that join them. An alarm over
// its reminder takes over from whatever is under way; everything else is
// dropped while a sound or a warning of the clock is.

#include "ClockPreferences.h"
#include "SpeechEngine.h"
#include "ToldOnce.h"

#include <memory>
#include <string>

// How a sound of the clock is played. Each goes through the sound player
// without waiting; only AlarmOverReminder stops a sound still playing or a
// warning still being said, the others are dropped while one is under way.
enum class ClockSound {
    Alarm,             // an alarm at its start, or the alarms panel's ▶
    AlarmOverReminder, // an alarm whose reminder is still sounding
    Reminder,          // a reminder ahead of an alarm
};

// A warning said aloud, and the sound played instead when it cannot be (an
// empty path: the desktop's alert sound). It keeps the rules of its sound:
// dropped while another sound or speech of the clock is under way, unless it
// is an alarm over its reminder, which ends that first.
struct SpokenWarning {
    std::string Text;
    SpeechStyle Style;
    std::string FallbackSound;
    ClockSound How = ClockSound::Alarm;
};

class ClockVoice {
public:
    void Play(const std::string& Path, ClockSound How);
    // Whether a sound of the clock is still playing, or a warning being said.
    bool UnderWay() const;
    // Says the warning, or plays its sound when the desktop cannot say it.
    void Say(const SpokenWarning& Warning);

private:
    // Why speech failed, told once each; shared with the answers of speech
    // still under way.
    std::shared_ptr<ToldOnce> speechFailures_ = std::make_shared<ToldOnce>();
};

// How the warnings are said, from the preferences' whole numbers.
SpeechStyle SpeechStyleOf(const SpeechPreferences& Speech);
