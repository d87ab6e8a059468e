#include "TickAdditions.h"

#include "Countdown.h"
#include "SpokenWarnings.h"

AlarmNotice NoticeFor(AlarmSlot slot, const std::string& gameTimeText,
                      std::optional<std::int64_t> secondsLeft) {
    AlarmNotice notice{AlarmName(slot), "Game time " + gameTimeText};
    if (secondsLeft)
        notice.Body += ", starts in " + FormatTimeLeft(*secondsLeft);
    return notice;
}

namespace {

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

} // namespace

TickActions DecideTick(const TickFacts& facts, TickMemory& memory) {
    TickActions actions;
    const AlarmForecast forecast = ForecastAlarms(facts.Moment, facts.Clock, facts.TimeSettings);
    const bool typing = facts.FieldBeingTyped;
    if (!typing)
        ReleaseHeldNotices(facts, forecast, memory, actions);

    bool alarmHeard = false;
    if (facts.AlarmGoingOff) {
        const auto index = static_cast<std::size_t>(*facts.AlarmGoingOff);
        if (facts.HasSound[index] && !facts.Muted) {
            actions.AlarmSound = facts.AlarmGoingOff;
            if (facts.Speaks[index])
                actions.AlarmSpeech = SpokenAlarm(*facts.AlarmGoingOff);
            if (memory.ReminderSounding && facts.SoundPlaying)
                actions.AlarmSoundHow = AlarmSoundKind::OverReminder;
            memory.ReminderSounding = false;
            alarmHeard = true;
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

    // Reminders count in real seconds on the local clock. One that falls due
    // while the alarm just started waits for it to end; one that falls due
    // while a field is being typed in waits for the typing to end, and is then
    // given for the settings as typed, if it is still due.
    ArmedAlarms armed{};
    for (std::size_t index = 0; index < armed.size(); ++index)
        armed[index] = facts.SwitchedOn[index] && facts.HasSound[index];
    if (!typing) {
        if (const std::optional<AlarmSlot> reminder = memory.Reminders.Evaluate(
                facts.Moment, forecast, armed, facts.ReminderLeadTimes, facts.SoundPlaying || alarmHeard)) {
            const std::optional<std::int64_t>& start = forecast.Start(*reminder);
            if (!facts.Muted) {
                actions.ReminderSound = reminder;
                if (facts.RemindersSpeak)
                    actions.ReminderSpeech = SpokenReminder(*reminder, start ? *start - facts.Moment : 0);
                memory.ReminderSounding = true;
            }
            if (facts.NotificationsOn) {
                actions.Notices.push_back(
                    NoticeFor(*reminder, facts.GameTimeText,
                              start ? std::optional<std::int64_t>(*start - facts.Moment) : std::nullopt));
            }
        }
        actions.WakeAt =
            memory.Reminders.NextReminderMoment(facts.Moment, forecast, armed, facts.ReminderLeadTimes);
    }

    actions.Countdown = CountdownText(facts.Moment, forecast, facts.SwitchedOn, facts.Clock, facts.HasSound);
    if (facts.Muted)
        AppendCountdownLine(actions.Countdown, "Muted");
    AppendCountdownLine(actions.Countdown, ClockSynchronizationNote(facts.ClockSynchronized));
    return actions;
}
