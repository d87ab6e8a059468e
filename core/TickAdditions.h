#pragma once

// What the clock's tick does beyond showing the game time, evaluating the
// four alarms and laying out the strip, as one call: from the moment, the
// clock state, the switches, the player's choices and the own alarms to the
// sounds to play (in order, with what to say instead), the one
// notification, the countdown, the strip's mark for an own alarm and the
// next moment to wake. Every rule is written once, over the one list of
// alarms; the window only carries the answer out. A new rule for the tick
// belongs here.

#include "AlarmList.h"
#include "ClockState.h"
#include "NextOccurrence.h"
#include "OwnAlarms.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// What the player chose for the additions: the preferences beyond the
// settings file and the clock menu's switches.
struct TickChoices {
    GameAlarmChoices GameAlarms; // reminder leads and speech of the four
    bool RemindersSpeak = false;
    bool Muted = false;
    bool NotificationsOn = false;
    // The reminders' wave file; empty = DefaultSounds::Reminder.
    std::string ReminderSound;
    // Whether game times are told in 12-hour form ("6:30 AM").
    bool TwelveHour = false;
};

// The desktop's sounds for what the player gave no sound of its own.
struct DefaultSounds {
    std::string Reminder;
    std::string OwnAlarm;
};

// What the outside world says at the tick.
struct TickSurroundings {
    // Whether a sound of the clock is still playing.
    bool SoundPlaying = false;
    // Whether the system says its clock is synchronised; none when it does
    // not say.
    std::optional<bool> ClockSynchronized;
    // Whether a field that moves the alarms or their reminders (the
    // adjustment, the custom alarm's time, a lead) is being typed in: from a
    // key in it until it is left or the keys pause. Its values meanwhile may
    // be half-typed ("1" on the way to "17"), so reminders and notifications
    // wait; the alarms' own sounds do not. TypingPausesAt: the moment (in
    // milliseconds since 1970-01-01 UTC) the typing counts as ended.
    bool FieldBeingTyped = false;
    std::optional<std::int64_t> TypingPausesAtMs;
    // Whether an own alarm's wave file is missing (it plays the default
    // sound instead, and its notification says so); none: never asked.
    std::function<bool(const std::string& path)> SoundFileMissing;
};

// How long the keys must rest before a field being typed in counts as typed.
constexpr std::int64_t TypingPauseMs = 1500;

// Everything the tick's decision reads. Made by TickInputFrom, for the
// window and the tests alike.
struct TickInput {
    // The moment of the tick's local reading, in milliseconds since
    // 1970-01-01 UTC, and the local clock that turns seconds into times.
    std::int64_t MomentMs = 0;
    LocalClock Clock;
    // The game time text the tick shows.
    std::string GameTimeText;
    GameTimeSettings TimeSettings;
    // Every alarm, the four and the own ones, at the tick's second.
    AlarmList Alarms;
    // The game alarm the alarm engine chose at this tick, if any.
    std::optional<AlarmSlot> GameAlarmGoingOff;
    // The own alarms as they stand, for their latches; none before the list
    // is read. OwnAlarmsArmed: ArmedOwnAlarms of that list, by its index.
    const OwnAlarmList* OwnAlarms = nullptr;
    std::vector<bool> OwnAlarmsArmed;
    TickChoices Choices;
    DefaultSounds Defaults;
    TickSurroundings Surroundings;

    std::int64_t Moment() const;
};

// The tick's input from what the window has at the tick: the moment read,
// the clock state after the alarm engine ran and its choice, the six
// switches' game-time ones (swap) and the four alarm switches, the player's
// choices and the own alarms. ownAlarmsArmed: ArmedOwnAlarms of ownAlarms
// when whoever keeps the list has it already (it changes only with the list,
// and a long list of groups takes a while); null, or one of another length,
// has it worked out here.
TickInput TickInputFrom(std::int64_t momentMs, const LocalClock& clock, const std::string& gameTimeText,
                        const ClockState& state, bool swapDayNight, const std::array<bool, 4>& alarmSwitches,
                        std::optional<AlarmSlot> gameAlarmGoingOff, const TickChoices& choices,
                        const DefaultSounds& defaults, const OwnAlarmList* ownAlarms,
                        const TickSurroundings& surroundings,
                        const std::vector<bool>* ownAlarmsArmed = nullptr);

// A desktop notification as the tick words it.
struct AlarmNotice {
    std::string Summary; // the alarm's name (the first one's, and how many more)
    std::string Body;    // the game time, and for a reminder the time left
};

// What the tick tells of one alarm that goes off or one reminder.
struct NoticeItem {
    std::string Name;
    std::string GameTimeText;
    // A reminder's real seconds until its alarm starts.
    std::optional<std::int64_t> SecondsLeft;
    // A reminder: the game time its alarm starts at ("6:30 AM").
    std::string AlarmTimeText;
    // An alarm whose wave file is missing: the file's name.
    std::string MissingSound;
};

// A notification's text. One alarm: its name, and "Game time 23:54"; one
// reminder: its name, and "at 23:54, in 30 s" (its alarm's time). Several
// (the alarms first, then the reminders, soonest first): "Fishing and 39
// more", and under the game time one line for each of the first few
// ("Fishing", or "Fishing in 20 s" for a reminder) and "+35 more" for the
// rest. An alarm whose sound file is missing says so. None: none.
std::optional<AlarmNotice> NoticeFor(const std::vector<NoticeItem>& items);

// How many names a notification lists before "+N more", so that it stays
// within the desktop's bubble.
constexpr std::size_t NamesInNotice = 5;

// One alarm's notification.
AlarmNotice NoticeFor(const std::string& name, const std::string& gameTimeText);

// Reminders ahead of the alarms: a short sound LeadSeconds before an
// alarm's start, once per occurrence, while the alarm is armed.
class ReminderSchedule {
public:
    // Runs once per tick: the alarms whose reminders are given now. A
    // reminder falls due at (start - lead) and stays due until the start;
    // while another sound plays it waits. Those due together are given
    // together, the soonest start first; on a tie the four before the own
    // ones, the four by the alarm engine's priority, the own ones in list
    // order. Those returned count as given.
    std::vector<AlarmKey> Evaluate(std::int64_t now, const AlarmList& list, bool soundPlaying);

    // The first moment at or after now at which one is due, as things stand
    // (now itself while one waits for a sound to end); none when none is
    // ahead before the next starts.
    std::optional<std::int64_t> NextReminderMoment(std::int64_t now, const AlarmList& list) const;

    // The reminders given so far: the start of the occurrence each alarm was
    // last reminded of. MarkGiven counts one as given (one given before a
    // restart).
    const std::unordered_map<AlarmKey, std::int64_t, AlarmKeyHash>& GivenStarts() const {
        return remindedStart_;
    }
    void MarkGiven(const AlarmKey& key, std::int64_t start) { remindedStart_[key] = start; }

private:
    // When the alarm's reminder of its next start falls due, if it has one
    // and is armed; whether it was given already is asked apart, of fewer.
    static std::optional<std::int64_t> DueAt(const ListedAlarm& alarm);
    bool Given(const ListedAlarm& alarm) const;

    // The start of the occurrence each alarm was last reminded of.
    std::unordered_map<AlarmKey, std::int64_t, AlarmKeyHash> remindedStart_;
};

// An alarm's notification held back while a field was being typed in, with
// the start of the alarm's next occurrence as things stood when it went off:
// once typing ends, the notification goes only if the alarm still has that
// schedule, i.e. the occurrence it went off for is still the one in force.
struct HeldAlarmNotice {
    NoticeItem Notice;
    std::optional<std::int64_t> NextStart;
};

// A reminder given, as the clock keeps it across a restart: its alarm by what
// the player knows it by (a game alarm by its slot, an own alarm by name, time
// and repeat, as an import tells alarms apart), and the start it reminded of.
struct KeptReminder {
    std::optional<AlarmSlot> Game;
    std::string Name;
    std::int32_t Hour = 0;
    std::int32_t Minute = 0;
    OwnRepeat Repeat = OwnRepeat::Daily;
    std::int64_t Start = 0;

    bool operator==(const KeptReminder& other) const {
        return Game == other.Game && Name == other.Name && Hour == other.Hour && Minute == other.Minute &&
               Repeat == other.Repeat && Start == other.Start;
    }
};

// What the tick's decisions remember from one tick to the next.
struct TickMemory {
    ReminderSchedule Reminders;
    // Reminders given before a restart, until the own alarms are read and
    // they can be told to Reminders (the four's at the first tick).
    std::vector<KeptReminder> RemindersToRestore;
    // Whether the last sound the clock started was a reminder.
    bool ReminderSounding = false;
    // The notifications of alarms that went off while a field was being
    // typed in.
    std::unordered_map<AlarmKey, HeldAlarmNotice, AlarmKeyHash> HeldNotices;
    // The own alarms' latches (the four's are the clock state's).
    OwnAlarmLatches OwnLatches;
    // An own alarm went off and the player has not dismissed its mark on
    // the strip yet (the custom alarm keeps its own in the clock state).
    bool OwnAlarmPending = false;
};

// The reminders to keep across a restart: those given whose alarm has not
// started by now, the own ones by the list as it stands (an alarm no longer
// there is left out), soonest first.
std::vector<KeptReminder> RemindersToKeep(const TickMemory& memory, const OwnAlarmList* ownAlarms,
                                          std::int64_t now);

// What a sound is for: an alarm stops a reminder that is still sounding, so
// that a reminder never keeps its alarm from being heard. An own alarm's
// sound waits its turn: it starts once the sounds before it have ended, so
// that every own alarm going off is heard and none cuts another off.
enum class TickSoundUse { Alarm, AlarmOverReminder, AlarmInTurn, Reminder };

struct TickSound {
    std::string Path;
    // What to say instead; the sound stays the one played when speech fails.
    std::optional<std::string> Speech;
    TickSoundUse Use = TickSoundUse::Alarm;
    // The alarm it is for; none for a reminder.
    std::optional<AlarmKey> Alarm;
};

// How many own alarms going off together are heard one after another; the
// rest are only named in the notification.
constexpr std::size_t OwnAlarmSoundsInRow = 3;

// What the tick must do now, in this order: the sounds, the notification,
// the countdown, the strip; then sleep until WakeAtMs at the latest (or the
// next game minute).
struct TickAnswer {
    // The four's sound (at most one, as the alarm engine chose), the own
    // alarms' in list order (at most OwnAlarmSoundsInRow), then the
    // reminders' (at most one).
    std::vector<TickSound> Sounds;
    // The first alarm heard, and the alarms whose reminders are given now (each
    // once; those that fall due together share one sound and one
    // notification).
    std::optional<AlarmKey> AlarmHeard;
    std::vector<AlarmKey> Reminded;
    // The one notification of this tick: every alarm that went off and every
    // reminder given (a burst of them is one notification, not one each).
    std::optional<AlarmNotice> Notice;
    std::string Countdown;
    // The own alarms that went off at this tick, by Id in list order: a
    // "once" one switches itself off.
    std::vector<std::uint64_t> OwnAlarmsWentOff;
    // Whether the strip must be laid out again: an own alarm's mark comes.
    bool StripChanged = false;
    // The next moment at which the tick has work of its own (a reminder
    // falling due, one waiting for a sound to end, the end of typing), in
    // milliseconds since 1970-01-01 UTC.
    std::optional<std::int64_t> WakeAtMs;
};

TickAnswer DecideTick(const TickInput& input, TickMemory& memory);

// How soon a reminder that waits for another sound looks again.
constexpr std::int64_t ReminderRetryMs = 100;
