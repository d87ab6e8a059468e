#pragma once

// Every alarm that the clock's additions know (reminders, notifications,
// speech, the countdown, the strip's mark of an own alarm, the status
// report) as one entry of one list: the four game alarms first, in slot
// order, then the player's own alarms in the order the player keeps them.
// The four's sounds and latches stay the alarm engine's; an entry only tells
// what the additions need to know of an alarm.

#include "ClockState.h"
#include "NextOccurrence.h"
#include "OwnAlarms.h"
#include "Reminders.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class AlarmKind { Game, Own };

// Which alarm an entry stands for: a game alarm by its slot, an own alarm by
// its Id.
struct AlarmKey {
    AlarmKind Kind = AlarmKind::Game;
    std::uint64_t Value = 0;

    static AlarmKey Game(AlarmSlot slot) { return {AlarmKind::Game, static_cast<std::uint64_t>(slot)}; }
    static AlarmKey Own(std::uint64_t id) { return {AlarmKind::Own, id}; }
    bool operator==(const AlarmKey& other) const { return Kind == other.Kind && Value == other.Value; }
    bool operator!=(const AlarmKey& other) const { return !(*this == other); }
};

struct AlarmKeyHash {
    std::size_t operator()(const AlarmKey& key) const {
        return static_cast<std::size_t>(key.Value * 2 + (key.Kind == AlarmKind::Own ? 1 : 0));
    }
};

// One alarm as the additions see it. Texts point into what the list was made
// from (the clock state, the own alarms, the default sounds): a list lives no
// longer than those.
struct ListedAlarm {
    AlarmKey Key;
    std::string_view Name;
    // The first whole second after the list's moment at which it starts;
    // none when it never can.
    std::optional<std::int64_t> NextStart;
    // The wave file it plays when it goes off; none for a game alarm without
    // a sound (it never goes off), and for an own alarm without a sound of
    // its own, which plays the default one (PlaysDefault).
    const std::string* Sound = nullptr;
    bool PlaysDefault = false;
    // Its reminder's lead in real seconds; 0 when it has none or the lead
    // does not fit its period.
    std::int32_t LeadSeconds = 0;
    // Says its name instead of playing its sound; SpeaksReminders: its
    // reminders are said too (an own alarm that speaks).
    bool Speaks = false;
    bool SpeaksReminders = false;
    // Its switch: a game alarm's check box; an own alarm's switch and its
    // group's.
    bool On = false;

    bool IsGame() const { return Key.Kind == AlarmKind::Game; }
    AlarmSlot Slot() const { return static_cast<AlarmSlot>(Key.Value); }
    // Whether it can go off, and so be reminded of: switched on, with a sound.
    bool HasSound() const { return Sound || PlaysDefault; }
    bool Armed() const { return On && HasSound(); }
};

// What the player chose for the game alarms beyond the settings file.
struct GameAlarmChoices {
    ReminderLeads Leads;
    std::array<bool, 4> Speak{};
};

struct AlarmList {
    // The four's forecast at the list's moment, the periods included.
    AlarmForecast Forecast;
    std::vector<ListedAlarm> Alarms;

    // The entry of that alarm; none when the list has no such alarm.
    const ListedAlarm* Find(const AlarmKey& key) const;
};

// The list at the moment now: the four from the clock state and their
// switches, then every own alarm of ownAlarms (none when it is null).
// ownAlarmsArmed: ArmedOwnAlarms of ownAlarms, when the caller has it; null,
// or one of another length, has it worked out here.
AlarmList AlarmListAt(std::int64_t now, const LocalClock& clock, const GameTimeSettings& settings,
                      const ClockState& state, const std::array<bool, 4>& switchedOn,
                      const GameAlarmChoices& choices, const OwnAlarmList* ownAlarms,
                      const std::vector<bool>* ownAlarmsArmed = nullptr);
