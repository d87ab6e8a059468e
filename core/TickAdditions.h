#pragma once

// What the clock's tick does beyond showing the game time, evaluating the
// alarms and laying out the strip: whether the alarm chosen is heard, the
// reminders ahead of the alarms, the desktop notifications, the countdown
// shown on the clock and the next moment the tick must wake for. One call per
// tick decides all of it from plain facts, so that the window only carries
// the answer out; a new rule for the tick belongs here.

#include "ClockState.h"
#include "NextOccurrence.h"
#include "OwnAlarmTick.h"
#include "OwnAlarms.h"
#include "Reminders.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// What the tick knows when it asks. New facts are added as fields with a
// default, so that every caller and test keeps building.
struct TickFacts {
    // The moment of the tick's local reading, in whole seconds since
    // 1970-01-01 UTC, and the local clock that turns moments into times.
    std::int64_t Moment = 0;
    LocalClock Clock;
    // The game time text the tick shows.
    std::string GameTimeText;
    GameTimeSettings TimeSettings;
    // The four alarm switches and whether each alarm has a sound, by slot.
    std::array<bool, 4> SwitchedOn{};
    std::array<bool, 4> HasSound{};
    // The alarm that went off at this tick, if any.
    std::optional<AlarmSlot> AlarmGoingOff;
    ReminderLeads ReminderLeadTimes;
    bool Muted = false;
    bool NotificationsOn = false;
    // Whether a sound of the clock is still playing.
    bool SoundPlaying = false;
    // Whether the system says its clock is synchronised; none when it does
    // not say.
    std::optional<bool> ClockSynchronized;
    // Whether a field that moves the alarms or their reminders (the
    // adjustment, the custom alarm's time, a lead) is being typed in: from a
    // key in it until it is left or the keys pause for TypingPauseMs. Its
    // values meanwhile may be half-typed ("1" on the way to "17"), so
    // reminders and notifications wait; the alarms' own sounds do not.
    bool FieldBeingTyped = false;
    // By slot: whether the alarm is spoken rather than played; and whether
    // the reminders are (the own alarms' too: they share the reminder sound).
    // An own alarm that speaks says its reminders as well. A spoken warning
    // keeps every rule of a sound.
    std::array<bool, 4> Speaks{};
    bool RemindersSpeak = false;
    // The player's own alarms as they stand; none before the list is read.
    const OwnAlarmList* OwnAlarms = nullptr;
    // ArmedOwnAlarms of that list, when whoever keeps it has it already: it
    // changes only with the list, and a long list of groups takes a while.
    const std::vector<bool>* OwnAlarmsArmed = nullptr;
};

// How long the keys must rest before a field being typed in counts as typed.
constexpr std::int64_t TypingPauseMs = 1500;

struct AlarmNotice {
    std::string Summary; // the alarm's name
    std::string Body;    // the game time, and for a reminder the time left
};

// An alarm's notification held back while a field was being typed in, with
// the start of the alarm's next occurrence as things stood when it went off:
// once typing ends, the notification goes only if the alarm still has that
// schedule, i.e. the occurrence it went off for is still the one in force.
struct HeldAlarmNotice {
    AlarmNotice Notice;
    std::optional<std::int64_t> NextStart;
};

// What the tick's decisions remember from one tick to the next.
struct TickMemory {
    ReminderSchedule Reminders;
    // Whether the last sound the clock started was a reminder.
    bool ReminderSounding = false;
    // By slot: the notification of an alarm that went off while a field was
    // being typed in.
    std::array<std::optional<HeldAlarmNotice>, 4> HeldAlarmNotices;
    // The own alarms' latches, reminders given, and notifications held back
    // while a field was being typed in (by Id).
    OwnAlarmLatches OwnLatches;
    OwnReminderSchedule OwnReminders;
    std::unordered_map<std::uint64_t, HeldAlarmNotice> HeldOwnNotices;
};

// How the alarm's sound is played: a reminder never keeps an alarm from
// being heard, so an alarm stops a reminder that is still sounding.
enum class AlarmSoundKind { Plain, OverReminder };

// What the tick must do now, in this order: the alarm's sound, the reminder's
// sound, the notifications, the countdown; then sleep until WakeAt at the
// latest (or the next game minute).
struct TickActions {
    std::optional<AlarmSlot> AlarmSound;
    AlarmSoundKind AlarmSoundHow = AlarmSoundKind::Plain;
    // The alarm whose reminder sounds now.
    std::optional<AlarmSlot> ReminderSound;
    // What to say instead of playing the alarm's or the reminder's sound,
    // which stays the one played when speech fails; for the own alarm heard
    // and the own reminder as well.
    std::optional<std::string> AlarmSpeech;
    std::optional<std::string> ReminderSpeech;
    std::vector<AlarmNotice> Notices;
    std::string Countdown;
    // The next moment at which the tick has work of its own (a reminder
    // falling due, or one waiting for a sound to end: the moment itself).
    // None while a field is being typed in: the end of typing wakes it.
    std::optional<std::int64_t> WakeAt;
    // The own alarms that went off at this tick, by Id in list order: each is
    // notified, a "once" one switches itself off, and the strip shows its mark.
    std::vector<std::uint64_t> OwnAlarmsWentOff;
    // The own alarm whose sound plays, when none of the four is heard: the
    // first in list order of those that went off (AlarmSoundHow says how).
    std::optional<std::uint64_t> OwnAlarmSound;
    // The own alarm whose reminder sounds now (never beside ReminderSound).
    std::optional<std::uint64_t> OwnReminderSound;
};

TickActions DecideTick(const TickFacts& facts, TickMemory& memory);

// A notification's text: "Game time 23:54", with ", starts in 30 s" for a
// reminder.
AlarmNotice NoticeFor(AlarmSlot slot, const std::string& gameTimeText,
                      std::optional<std::int64_t> secondsLeft = std::nullopt);
AlarmNotice NoticeFor(const OwnAlarm& alarm, const std::string& gameTimeText,
                      std::optional<std::int64_t> secondsLeft = std::nullopt);
