/*
 * Gathers the game alarms and the player's own alarms into one list for a given moment, and finds
 * entries in it by key. AlarmListAt puts each game alarm at the index equal to its slot's value
 * and the own alarms after them, and Find relies on that layout. Entries point into the clock
 * state and the own alarms, so neither may change or go away while the list is in use.
 */
#include "AlarmList.h"

#include "Countdown.h"
#include "OwnAlarmTick.h"

const ListedAlarm* AlarmList::Find(const AlarmKey& key) const {
    // The value of a game key is its index, so no search is needed. The list must have been filled
    // by AlarmListAt, which puts in the four entries read here.
    if (key.Kind == AlarmKind::Game)
        return key.Value < AllAlarmSlots.size() ? &Alarms[key.Value] : nullptr;
    // If two own alarms shared an Id, the first would be found.
    for (std::size_t at = AllAlarmSlots.size(); at < Alarms.size(); ++at)
        if (Alarms[at].Key == key)
            return &Alarms[at];
    return nullptr;
}

AlarmList AlarmListAt(std::int64_t now, const LocalClock& clock, const GameTimeSettings& settings,
                      const ClockState& state, const std::array<bool, 4>& switchedOn,
                      const GameAlarmChoices& choices, const OwnAlarmList* ownAlarms,
                      const std::vector<bool>* ownAlarmsArmed) {
    AlarmList list;
    list.Forecast = ForecastAlarms(now, clock, settings);
    list.Alarms.reserve(AllAlarmSlots.size() + (ownAlarms ? ownAlarms->Alarms.size() : 0));
    for (AlarmSlot slot : AllAlarmSlots) {
        const auto index = static_cast<std::size_t>(slot);
        ListedAlarm entry;
        entry.Key = AlarmKey::Game(slot);
        entry.Name = AlarmName(slot);
        entry.NextStart = list.Forecast.Start(slot);
        // An empty path still counts as a sound here; only a missing one gives null.
        entry.Sound = state.Sound(slot) ? &*state.Sound(slot) : nullptr;
        const std::int32_t lead = choices.Leads.For(slot);
        entry.LeadSeconds = IsValidReminderLead(slot, lead) ? lead : 0;
        entry.Speaks = choices.Speak[index];
        entry.On = switchedOn[index];
        list.Alarms.push_back(entry);
    }
    if (!ownAlarms)
        return list;
    // Worked out once for the whole list: a long list costs one walk through
    // it, never one through its groups per alarm.
    const std::vector<std::optional<std::int64_t>> starts =
        NextOwnAlarmStarts(*ownAlarms, now, clock, settings);
    // The flags are read by alarm position below, so a vector of another length cannot be used.
    const bool armedGiven = ownAlarmsArmed && ownAlarmsArmed->size() == ownAlarms->Alarms.size();
    const std::vector<bool> armedFound = armedGiven ? std::vector<bool>() : ArmedOwnAlarms(*ownAlarms);
    const std::vector<bool>& armed = armedGiven ? *ownAlarmsArmed : armedFound;
    for (std::size_t at = 0; at < ownAlarms->Alarms.size(); ++at) {
        const OwnAlarm& alarm = ownAlarms->Alarms[at];
        ListedAlarm entry;
        entry.Key = AlarmKey::Own(alarm.Id);
        entry.Name = alarm.Name;
        entry.NextStart = starts[at];
        entry.Sound = alarm.Sound.empty() ? nullptr : &alarm.Sound;
        entry.PlaysDefault = alarm.Sound.empty();
        entry.LeadSeconds = alarm.LeadSeconds > 0 && IsValidOwnReminderLead(alarm.Repeat, alarm.LeadSeconds)
                                ? alarm.LeadSeconds
                                : 0;
        entry.Speaks = entry.SpeaksReminders = alarm.Speak;
        entry.On = armed[at];
        list.Alarms.push_back(entry);
    }
    return list;
}
