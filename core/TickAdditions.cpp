#include "TickAdditions.h"

#include "Countdown.h"
#include "SpokenWarnings.h"

#include <algorithm>
#include <unordered_set>

namespace {

AlarmNotice Notice(std::string summary, const std::string& gameTimeText,
                   std::optional<std::int64_t> secondsLeft) {
    AlarmNotice notice{std::move(summary), "Game time " + gameTimeText};
    if (secondsLeft)
        notice.Body += ", starts in " + FormatTimeLeft(*secondsLeft);
    return notice;
}

} // namespace

AlarmNotice NoticeFor(AlarmSlot slot, const std::string& gameTimeText,
                      std::optional<std::int64_t> secondsLeft) {
    return Notice(AlarmName(slot), gameTimeText, secondsLeft);
}

AlarmNotice NoticeFor(const OwnAlarm& alarm, const std::string& gameTimeText,
                      std::optional<std::int64_t> secondsLeft) {
    return Notice(alarm.Name, gameTimeText, secondsLeft);
}

namespace {

const OwnAlarmList NoOwnAlarms;

// The list's index of each alarm named, for Ids in list order: one walk
// beside the list, however many there are.
std::vector<std::size_t> IndexesInListOrder(const OwnAlarmList& list, const std::vector<std::uint64_t>& ids) {
    std::vector<std::size_t> indexes;
    indexes.reserve(ids.size());
    for (std::size_t at = 0; at < list.Alarms.size() && indexes.size() < ids.size(); ++at)
        if (list.Alarms[at].Id == ids[indexes.size()])
            indexes.push_back(at);
    return indexes;
}

std::size_t IndexOf(const OwnAlarmList& list, std::uint64_t id) {
    const auto found = std::find_if(list.Alarms.begin(), list.Alarms.end(),
                                    [id](const OwnAlarm& alarm) { return alarm.Id == id; });
    return static_cast<std::size_t>(found - list.Alarms.begin());
}

// Once typing ends: the notification of each alarm that went off meanwhile,
// if the settings as typed still give that occurrence. An alarm going off
// again now notifies for itself.
void ReleaseHeldNotices(const TickFacts& facts, const AlarmForecast& forecast, TickMemory& memory,
                        TickActions& actions) {
    for (AlarmSlot slot : AllAlarmSlots) {
        std::optional<HeldAlarmNotice>& held = memory.HeldAlarmNotices[static_cast<std::size_t>(slot)];
        if (held && facts.NotificationsOn && facts.AlarmGoingOff != slot &&
            held->NextStart == forecast.Start(slot))
            actions.Notices.push_back(std::move(held->Notice));
        held.reset();
    }
}

void ReleaseHeldOwnNotices(const TickFacts& facts, const OwnAlarmList& list,
                           const std::vector<std::optional<std::int64_t>>& starts, TickMemory& memory,
                           TickActions& actions) {
    if (memory.HeldOwnNotices.empty())
        return;
    const std::unordered_set<std::uint64_t> goingOffAgain(actions.OwnAlarmsWentOff.begin(),
                                                          actions.OwnAlarmsWentOff.end());
    // In list order, as they went off.
    for (std::size_t at = 0; at < list.Alarms.size() && at < starts.size(); ++at) {
        const std::uint64_t id = list.Alarms[at].Id;
        const auto held = memory.HeldOwnNotices.find(id);
        if (held == memory.HeldOwnNotices.end())
            continue;
        if (facts.NotificationsOn && !goingOffAgain.count(id) && held->second.NextStart == starts[at])
            actions.Notices.push_back(std::move(held->second.Notice));
    }
    memory.HeldOwnNotices.clear();
}

} // namespace

TickActions DecideTick(const TickFacts& facts, TickMemory& memory) {
    TickActions actions;
    const AlarmForecast forecast = ForecastAlarms(facts.Moment, facts.Clock, facts.TimeSettings);
    const OwnAlarmList& own = facts.OwnAlarms ? *facts.OwnAlarms : NoOwnAlarms;
    // Worked out once for the whole list: a long list must cost one walk
    // through it per step of the tick, never one per alarm.
    const std::vector<std::optional<std::int64_t>> ownStarts =
        NextOwnAlarmStarts(own, facts.Moment, facts.Clock, facts.TimeSettings);
    const bool armedGiven = facts.OwnAlarmsArmed && facts.OwnAlarmsArmed->size() == own.Alarms.size();
    const std::vector<bool> armedFound = armedGiven ? std::vector<bool>() : ArmedOwnAlarms(own);
    const std::vector<bool>& ownArmed = armedGiven ? *facts.OwnAlarmsArmed : armedFound;
    // The own alarms go off by the same latches as the four, in the game
    // minute of this tick.
    actions.OwnAlarmsWentOff = memory.OwnLatches.Evaluate(forecast.Now.Minute, own, ownArmed);

    const bool typing = facts.FieldBeingTyped;
    if (!typing) {
        ReleaseHeldNotices(facts, forecast, memory, actions);
        ReleaseHeldOwnNotices(facts, own, ownStarts, memory, actions);
    }

    // One sound per tick: the four alarms first, then the own ones in list
    // order. Every alarm that went off is notified.
    bool alarmHeard = false;
    const auto hear = [&] {
        if (memory.ReminderSounding && facts.SoundPlaying)
            actions.AlarmSoundHow = AlarmSoundKind::OverReminder;
        memory.ReminderSounding = false;
        alarmHeard = true;
    };
    if (facts.AlarmGoingOff) {
        const auto index = static_cast<std::size_t>(*facts.AlarmGoingOff);
        if (facts.HasSound[index] && !facts.Muted) {
            actions.AlarmSound = facts.AlarmGoingOff;
            if (facts.Speaks[index])
                actions.AlarmSpeech = SpokenAlarm(*facts.AlarmGoingOff);
            hear();
        }
        if (facts.NotificationsOn) {
            AlarmNotice notice = NoticeFor(*facts.AlarmGoingOff, facts.GameTimeText);
            if (typing)
                memory.HeldAlarmNotices[index] =
                    HeldAlarmNotice{std::move(notice), forecast.Start(*facts.AlarmGoingOff)};
            else
                actions.Notices.push_back(std::move(notice));
        }
    }
    if (!actions.OwnAlarmsWentOff.empty()) {
        for (std::size_t at : IndexesInListOrder(own, actions.OwnAlarmsWentOff)) {
            const std::uint64_t id = own.Alarms[at].Id;
            if (!alarmHeard && !facts.Muted) {
                actions.OwnAlarmSound = id;
                if (own.Alarms[at].Speak)
                    actions.AlarmSpeech = own.Alarms[at].Name;
                hear();
            }
            if (facts.NotificationsOn) {
                AlarmNotice notice = NoticeFor(own.Alarms[at], facts.GameTimeText);
                if (typing)
                    memory.HeldOwnNotices[id] = HeldAlarmNotice{std::move(notice), ownStarts[at]};
                else
                    actions.Notices.push_back(std::move(notice));
            }
        }
    }

    // Reminders count in real seconds on the local clock. One that falls due
    // while the alarm just started waits for it to end; one that falls due
    // while a field is being typed in waits for the typing to end, and is then
    // given for the settings as typed, if it is still due.
    ArmedAlarms armed{};
    for (std::size_t index = 0; index < armed.size(); ++index)
        armed[index] = facts.SwitchedOn[index] && facts.HasSound[index];
    if (!typing) {
        const auto remind = [&](AlarmNotice notice) {
            if (!facts.Muted)
                memory.ReminderSounding = true;
            if (facts.NotificationsOn)
                actions.Notices.push_back(std::move(notice));
        };
        const auto secondsLeft = [&facts](const std::optional<std::int64_t>& start) {
            return start ? std::optional<std::int64_t>(*start - facts.Moment) : std::nullopt;
        };
        const std::optional<AlarmSlot> reminder = memory.Reminders.Evaluate(
            facts.Moment, forecast, armed, facts.ReminderLeadTimes, facts.SoundPlaying || alarmHeard);
        if (reminder) {
            const std::optional<std::int64_t> left = secondsLeft(forecast.Start(*reminder));
            if (!facts.Muted) {
                actions.ReminderSound = reminder;
                if (facts.RemindersSpeak)
                    actions.ReminderSpeech = SpokenReminder(*reminder, left.value_or(0));
            }
            remind(NoticeFor(*reminder, facts.GameTimeText, left));
        }
        // One reminder at a time: an own one due now waits for the four's.
        if (const std::optional<std::uint64_t> ownReminder =
                memory.OwnReminders.Evaluate(facts.Moment, own, ownStarts, ownArmed,
                                             facts.SoundPlaying || alarmHeard || reminder.has_value())) {
            const std::size_t at = IndexOf(own, *ownReminder);
            const OwnAlarm& alarm = own.Alarms[at];
            const std::optional<std::int64_t> left = secondsLeft(ownStarts[at]);
            if (!facts.Muted) {
                actions.OwnReminderSound = ownReminder;
                if (alarm.Speak || facts.RemindersSpeak)
                    actions.ReminderSpeech = SpokenReminder(alarm.Name, left.value_or(0));
            }
            remind(NoticeFor(alarm, facts.GameTimeText, left));
        }
        actions.WakeAt =
            memory.Reminders.NextReminderMoment(facts.Moment, forecast, armed, facts.ReminderLeadTimes);
        if (const std::optional<std::int64_t> ownWake =
                memory.OwnReminders.NextReminderMoment(facts.Moment, own, ownStarts, ownArmed))
            actions.WakeAt = actions.WakeAt ? std::min(*actions.WakeAt, *ownWake) : *ownWake;
    }

    actions.Countdown = CountdownText(facts.Moment, forecast, facts.SwitchedOn, facts.Clock, facts.HasSound,
                                      OwnCountdownLines(facts.Moment, own, ownStarts, ownArmed, facts.Clock));
    if (facts.Muted)
        AppendCountdownLine(actions.Countdown, "Muted");
    AppendCountdownLine(actions.Countdown, ClockSynchronizationNote(facts.ClockSynchronized));
    return actions;
}
