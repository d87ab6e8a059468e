#include "TickAdditions.h"

#include "Countdown.h"
#include "SpokenWarnings.h"

#include <algorithm>

namespace {

// "Fishing", or "Fishing and 39 more" for a count of 40.
std::string FirstAndMore(const std::string& first, std::size_t count) {
    return count > 1 ? first + " and " + std::to_string(count - 1) + " more" : first;
}

} // namespace

std::optional<AlarmNotice> NoticeFor(const std::vector<NoticeItem>& items) {
    if (items.empty())
        return std::nullopt;
    const NoticeItem& first = items.front();
    AlarmNotice notice{FirstAndMore(first.Name, items.size()), "Game time " + first.GameTimeText};
    if (items.size() == 1) {
        if (first.SecondsLeft)
            notice.Body += ", starts in " + FormatTimeLeft(*first.SecondsLeft);
        return notice;
    }
    const std::size_t listed = std::min(items.size(), NamesInNotice);
    for (std::size_t at = 0; at < listed; ++at) {
        notice.Body += "\n" + items[at].Name;
        if (items[at].SecondsLeft)
            notice.Body += " in " + FormatTimeLeft(*items[at].SecondsLeft);
    }
    if (items.size() > listed)
        notice.Body += "\n+" + std::to_string(items.size() - listed) + " more";
    return notice;
}

AlarmNotice NoticeFor(AlarmSlot slot, const std::string& gameTimeText,
                      std::optional<std::int64_t> secondsLeft) {
    return *NoticeFor({{AlarmName(slot), gameTimeText, secondsLeft}});
}

AlarmNotice NoticeFor(const OwnAlarm& alarm, const std::string& gameTimeText,
                      std::optional<std::int64_t> secondsLeft) {
    return *NoticeFor({{alarm.Name, gameTimeText, secondsLeft}});
}

namespace {

const OwnAlarmList NoOwnAlarms;

// The list's index of each alarm that is there, by Id.
std::unordered_map<std::uint64_t, std::size_t> IndexById(const OwnAlarmList& list) {
    std::unordered_map<std::uint64_t, std::size_t> index;
    index.reserve(list.Alarms.size());
    for (std::size_t at = 0; at < list.Alarms.size(); ++at)
        index.emplace(list.Alarms[at].Id, at);
    return index;
}

// Once typing ends: the notification of each alarm that went off meanwhile,
// if the settings as typed still give that occurrence. An alarm going off
// again now notifies for itself.
void ReleaseHeldNotices(const TickFacts& facts, const AlarmForecast& forecast, TickMemory& memory,
                        std::vector<NoticeItem>& told) {
    for (AlarmSlot slot : AllAlarmSlots) {
        std::optional<HeldAlarmNotice>& held = memory.HeldAlarmNotices[static_cast<std::size_t>(slot)];
        if (held && facts.NotificationsOn && facts.AlarmGoingOff != slot &&
            held->NextStart == forecast.Start(slot))
            told.push_back(std::move(held->Notice));
        held.reset();
    }
}

void ReleaseHeldOwnNotices(const TickFacts& facts, const OwnAlarmList& list,
                           const std::vector<std::optional<std::int64_t>>& starts, TickMemory& memory,
                           const std::vector<std::uint64_t>& goingOffNow, std::vector<NoticeItem>& told) {
    if (memory.HeldOwnNotices.empty())
        return;
    const std::unordered_map<std::uint64_t, std::size_t> index = IndexById(list);
    // In list order, as they went off.
    for (const OwnAlarm& alarm : list.Alarms) {
        const auto held = memory.HeldOwnNotices.find(alarm.Id);
        if (held == memory.HeldOwnNotices.end())
            continue;
        const bool goingOffAgain =
            std::find(goingOffNow.begin(), goingOffNow.end(), alarm.Id) != goingOffNow.end();
        if (facts.NotificationsOn && !goingOffAgain && held->second.NextStart == starts[index.at(alarm.Id)])
            told.push_back(std::move(held->second.Notice));
    }
    memory.HeldOwnNotices.clear();
}

} // namespace

TickActions DecideTick(const TickFacts& facts, TickMemory& memory) {
    TickActions actions;
    const AlarmForecast forecast = ForecastAlarms(facts.Moment, facts.Clock, facts.TimeSettings);
    const OwnAlarmList& own = facts.OwnAlarms ? *facts.OwnAlarms : NoOwnAlarms;
    const std::vector<std::optional<std::int64_t>> ownStarts =
        NextOwnAlarmStarts(own, facts.Moment, facts.Clock, facts.TimeSettings);
    // The own alarms go off by the same latches as the four, in the game
    // minute of this tick.
    actions.OwnAlarmsWentOff = memory.OwnLatches.Evaluate(forecast.Now.Minute, own);

    // Everything the tick tells goes into one notification: what went off
    // while a field was being typed in, the alarms going off now, then the
    // reminders given now.
    std::vector<NoticeItem> told;
    const bool typing = facts.FieldBeingTyped;
    if (!typing) {
        ReleaseHeldNotices(facts, forecast, memory, told);
        ReleaseHeldOwnNotices(facts, own, ownStarts, memory, actions.OwnAlarmsWentOff, told);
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
            NoticeItem notice{AlarmName(*facts.AlarmGoingOff), facts.GameTimeText, std::nullopt};
            if (typing)
                memory.HeldAlarmNotices[index] =
                    HeldAlarmNotice{std::move(notice), forecast.Start(*facts.AlarmGoingOff)};
            else
                told.push_back(std::move(notice));
        }
    }
    std::unordered_map<std::uint64_t, std::size_t> ownIndex;
    if (!actions.OwnAlarmsWentOff.empty()) {
        ownIndex = IndexById(own);
        for (std::uint64_t id : actions.OwnAlarmsWentOff) {
            const std::size_t at = ownIndex.at(id);
            if (!alarmHeard && !facts.Muted) {
                actions.OwnAlarmSound = id;
                if (own.Alarms[at].Speak)
                    actions.AlarmSpeech = own.Alarms[at].Name;
                hear();
            }
            if (facts.NotificationsOn) {
                NoticeItem notice{own.Alarms[at].Name, facts.GameTimeText, std::nullopt};
                if (typing)
                    memory.HeldOwnNotices[id] = HeldAlarmNotice{std::move(notice), ownStarts[at]};
                else
                    told.push_back(std::move(notice));
            }
        }
    }

    // Reminders count in real seconds on the local clock. Those that fall due
    // together, the four's and the own ones', are given together: one sound,
    // one line each in the notification; given one after another, each
    // waiting for the sound before, a burst of them would outlast its alarm's
    // start and the rest would be skipped. One that falls due while the alarm
    // just started waits for it to end; one that falls due while a field is
    // being typed in waits for the typing to end, and is then given for the
    // settings as typed, if it is still due.
    ArmedAlarms armed{};
    for (std::size_t index = 0; index < armed.size(); ++index)
        armed[index] = facts.SwitchedOn[index] && facts.HasSound[index];
    if (!typing) {
        const bool waitForSound = facts.SoundPlaying || alarmHeard;
        actions.Reminders =
            memory.Reminders.Evaluate(facts.Moment, forecast, armed, facts.ReminderLeadTimes, waitForSound);
        actions.OwnReminders = memory.OwnReminders.Evaluate(facts.Moment, own, ownStarts, waitForSound);

        struct Reminded {
            std::int64_t Start;
            NoticeItem Item;
            bool Speaks;
        };
        std::vector<Reminded> reminded;
        reminded.reserve(actions.Reminders.size() + actions.OwnReminders.size());
        for (AlarmSlot slot : actions.Reminders) {
            const std::int64_t start = *forecast.Start(slot);
            reminded.push_back({start, {AlarmName(slot), facts.GameTimeText, start - facts.Moment}, false});
        }
        if (!actions.OwnReminders.empty() && ownIndex.empty())
            ownIndex = IndexById(own);
        for (std::uint64_t id : actions.OwnReminders) {
            const std::size_t at = ownIndex.at(id);
            const std::int64_t start = *ownStarts[at];
            reminded.push_back({start,
                                {own.Alarms[at].Name, facts.GameTimeText, start - facts.Moment},
                                own.Alarms[at].Speak});
        }
        // Soonest first; on a tie the four before the own ones.
        std::stable_sort(reminded.begin(), reminded.end(),
                         [](const Reminded& a, const Reminded& b) { return a.Start < b.Start; });

        if (!reminded.empty()) {
            if (!facts.Muted) {
                actions.ReminderSound = true;
                memory.ReminderSounding = true;
                // An own alarm that speaks says its reminders as well.
                const bool speaks =
                    facts.RemindersSpeak ||
                    std::any_of(reminded.begin(), reminded.end(), [](const Reminded& r) { return r.Speaks; });
                if (speaks)
                    actions.ReminderSpeech =
                        SpokenReminder(FirstAndMore(reminded.front().Item.Name, reminded.size()),
                                       *reminded.front().Item.SecondsLeft);
            }
            if (facts.NotificationsOn)
                for (Reminded& each : reminded)
                    told.push_back(std::move(each.Item));
        }
        actions.WakeAt =
            memory.Reminders.NextReminderMoment(facts.Moment, forecast, armed, facts.ReminderLeadTimes);
        if (const std::optional<std::int64_t> ownWake =
                memory.OwnReminders.NextReminderMoment(facts.Moment, own, ownStarts))
            actions.WakeAt = actions.WakeAt ? std::min(*actions.WakeAt, *ownWake) : *ownWake;
    }
    actions.Notice = NoticeFor(told);

    actions.Countdown = CountdownText(facts.Moment, forecast, facts.SwitchedOn, facts.Clock, facts.HasSound,
                                      OwnCountdownLines(facts.Moment, own, ownStarts, facts.Clock));
    if (facts.Muted)
        AppendCountdownLine(actions.Countdown, "Muted");
    AppendCountdownLine(actions.Countdown, ClockSynchronizationNote(facts.ClockSynchronized));
    return actions;
}
