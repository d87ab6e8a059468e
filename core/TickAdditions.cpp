#include "TickAdditions.h"

#include "Countdown.h"

AlarmNotice NoticeFor(AlarmSlot slot, const std::string& gameTimeText,
                      std::optional<std::int64_t> secondsLeft) {
    AlarmNotice notice{AlarmName(slot), "Game time " + gameTimeText};
    if (secondsLeft)
        notice.Body += ", starts in " + FormatTimeLeft(*secondsLeft);
    return notice;
}

TickActions DecideTick(const TickFacts& facts, TickMemory& memory) {
    TickActions actions;

    bool alarmHeard = false;
    if (facts.AlarmGoingOff) {
        const auto index = static_cast<std::size_t>(*facts.AlarmGoingOff);
        if (facts.HasSound[index] && !facts.Muted) {
            actions.AlarmSound = facts.AlarmGoingOff;
            if (memory.ReminderSounding && facts.SoundPlaying)
                actions.AlarmSoundHow = AlarmSoundKind::OverReminder;
            memory.ReminderSounding = false;
            alarmHeard = true;
        }
        if (facts.NotificationsOn)
            actions.Notices.push_back(NoticeFor(*facts.AlarmGoingOff, facts.GameTimeText));
    }

    // Reminders count in real seconds on the local clock. One that falls due
    // while the alarm just started waits for it to end.
    const AlarmForecast forecast = ForecastAlarms(facts.Moment, facts.Clock, facts.TimeSettings);
    ArmedAlarms armed{};
    for (std::size_t index = 0; index < armed.size(); ++index)
        armed[index] = facts.SwitchedOn[index] && facts.HasSound[index];
    if (const std::optional<AlarmSlot> reminder = memory.Reminders.Evaluate(
            facts.Moment, forecast, armed, facts.ReminderLeadTimes, facts.SoundPlaying || alarmHeard)) {
        if (!facts.Muted) {
            actions.ReminderSound = reminder;
            memory.ReminderSounding = true;
        }
        if (facts.NotificationsOn) {
            const std::optional<std::int64_t>& start = forecast.Start(*reminder);
            actions.Notices.push_back(
                NoticeFor(*reminder, facts.GameTimeText,
                          start ? std::optional<std::int64_t>(*start - facts.Moment) : std::nullopt));
        }
    }
    actions.WakeAt =
        memory.Reminders.NextReminderMoment(facts.Moment, forecast, armed, facts.ReminderLeadTimes);

    actions.Countdown = CountdownText(facts.Moment, forecast, facts.SwitchedOn, facts.Clock, facts.HasSound);
    if (facts.Muted)
        AppendCountdownLine(actions.Countdown, "Muted");
    AppendCountdownLine(actions.Countdown, ClockSynchronizationNote(facts.ClockSynchronized));
    return actions;
}
