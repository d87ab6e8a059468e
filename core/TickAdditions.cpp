#include "TickAdditions.h"

#include "Translation.h"

#include "Countdown.h"
#include "GameClock.h"
#include "SpokenWarnings.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>
#include <utility>

namespace {

// "Fishing", or "Fishing and 39 more" for a count of 40.
std::string FirstAndMore(const std::string& first, std::size_t count) {
    if (count <= 1)
        return first;
    const std::size_t others = count - 1;
    return FillIn(translate("Notifications", "%1 and %n more", nullptr, others), {first});
}

// Where reminders of the same start stand: the four before the own ones, the
// four by the alarm engine's priority (custom, node, graveyard, hourly bell).
int TieRank(const ListedAlarm& alarm) {
    if (!alarm.IsGame())
        return 4;
    return 3 - static_cast<int>(alarm.Slot());
}

} // namespace

std::int64_t TickInput::Moment() const {
    return MomentMs >= 0 ? MomentMs / 1000 : -((-MomentMs + 999) / 1000);
}

TickInput TickInputFrom(std::int64_t momentMs, const LocalClock& clock, const std::string& gameTimeText,
                        const ClockState& state, bool swapDayNight, const std::array<bool, 4>& alarmSwitches,
                        std::optional<AlarmSlot> gameAlarmGoingOff, const TickChoices& choices,
                        const DefaultSounds& defaults, const OwnAlarmList* ownAlarms,
                        const TickSurroundings& surroundings, const std::vector<bool>* ownAlarmsArmed) {
    TickInput input;
    input.MomentMs = momentMs;
    input.Clock = clock;
    input.GameTimeText = gameTimeText;
    input.TimeSettings = {swapDayNight, state.HourAdjust, state.MinuteAdjust, state.CustomAlarmTime};
    // Which own alarms are armed, worked out once for the tick (or kept by
    // the list's keeper): the list and the latches both ask it of every one.
    if (ownAlarms)
        input.OwnAlarmsArmed = ownAlarmsArmed && ownAlarmsArmed->size() == ownAlarms->Alarms.size()
                                   ? *ownAlarmsArmed
                                   : ArmedOwnAlarms(*ownAlarms);
    input.Alarms = AlarmListAt(input.Moment(), clock, input.TimeSettings, state, alarmSwitches,
                               choices.GameAlarms, ownAlarms, &input.OwnAlarmsArmed);
    input.GameAlarmGoingOff = gameAlarmGoingOff;
    input.OwnAlarms = ownAlarms;
    input.Choices = choices;
    input.Defaults = defaults;
    input.Surroundings = surroundings;
    return input;
}

std::optional<AlarmNotice> NoticeFor(const std::vector<NoticeItem>& items) {
    if (items.empty())
        return std::nullopt;
    const NoticeItem& first = items.front();
    if (items.size() == 1 && first.SecondsLeft)
        return AlarmNotice{first.Name, FillIn(translate("Notifications", "at %1, in %2"),
                                              {first.AlarmTimeText, FormatTimeLeft(*first.SecondsLeft)})};
    AlarmNotice notice{FirstAndMore(first.Name, items.size()),
                       FillIn(translate("Notifications", "Game time %1"), {first.GameTimeText})};
    if (items.size() == 1) {
        if (!first.MissingSound.empty())
            notice.Body +=
                FillIn(translate("Notifications",
                                 "\nIts sound file %1 is missing: the desktop's alarm sound played instead."),
                       {first.MissingSound});
        return notice;
    }
    const std::size_t listed = std::min(items.size(), NamesInNotice);
    for (std::size_t at = 0; at < listed; ++at) {
        notice.Body += "\n" + items[at].Name;
        if (items[at].SecondsLeft)
            notice.Body +=
                FillIn(translate("Notifications", " in %1"), {FormatTimeLeft(*items[at].SecondsLeft)});
        if (!items[at].MissingSound.empty())
            notice.Body +=
                FillIn(translate("Notifications", " (sound file %1 missing)"), {items[at].MissingSound});
    }
    if (const std::size_t unlisted = items.size() - listed; unlisted > 0)
        notice.Body += "\n" + translate("Countdown", "+%n more", nullptr, unlisted);
    return notice;
}

AlarmNotice NoticeFor(const std::string& name, const std::string& gameTimeText) {
    return *NoticeFor({{name, gameTimeText, std::nullopt, {}, {}}});
}

std::optional<std::int64_t> ReminderSchedule::DueAt(const ListedAlarm& alarm) {
    if (!alarm.Armed() || !alarm.NextStart || alarm.LeadSeconds <= 0)
        return std::nullopt;
    return *alarm.NextStart - alarm.LeadSeconds;
}

bool ReminderSchedule::Given(const ListedAlarm& alarm) const {
    const auto given = remindedStart_.find(alarm.Key);
    return given != remindedStart_.end() && given->second == *alarm.NextStart;
}

// Both walk the whole list at every tick: whether a reminder was given is
// asked only of one that is due now or would be the earliest, since a long
// list holds many alarms with a reminder and few that are due.
std::vector<AlarmKey> ReminderSchedule::Evaluate(std::int64_t now, const AlarmList& list, bool soundPlaying) {
    if (soundPlaying)
        return {};
    std::vector<const ListedAlarm*> due;
    for (const ListedAlarm& alarm : list.Alarms)
        if (const std::optional<std::int64_t> dueAt = DueAt(alarm); dueAt && now >= *dueAt && !Given(alarm))
            due.push_back(&alarm);
    std::stable_sort(due.begin(), due.end(), [](const ListedAlarm* a, const ListedAlarm* b) {
        return *a->NextStart != *b->NextStart ? *a->NextStart < *b->NextStart : TieRank(*a) < TieRank(*b);
    });
    std::vector<AlarmKey> given;
    given.reserve(due.size());
    for (const ListedAlarm* alarm : due) {
        remindedStart_[alarm->Key] = *alarm->NextStart;
        given.push_back(alarm->Key);
    }
    return given;
}

std::optional<std::int64_t> ReminderSchedule::NextReminderMoment(std::int64_t now,
                                                                 const AlarmList& list) const {
    std::optional<std::int64_t> earliest;
    for (const ListedAlarm& alarm : list.Alarms) {
        const std::optional<std::int64_t> due = DueAt(alarm);
        if (!due)
            continue;
        const std::int64_t moment = std::max(now, *due);
        if ((!earliest || moment < *earliest) && !Given(alarm))
            earliest = moment;
    }
    return earliest;
}

namespace {

// The entries of the alarms named, in the order named: the four at their
// slots, the own ones found in one walk beside the list, however many there
// are, and with no map of the whole list by Id made at a tick.
std::vector<const ListedAlarm*> EntriesOf(const AlarmList& list, const std::vector<AlarmKey>& keys) {
    std::vector<const ListedAlarm*> entries(keys.size(), nullptr);
    // The own ones sought: each Id with its place among the keys, by Id.
    std::vector<std::pair<std::uint64_t, std::size_t>> sought;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].Kind == AlarmKind::Game)
            entries[k] = &list.Alarms[keys[k].Value];
        else
            sought.emplace_back(keys[k].Value, k);
    }
    std::sort(sought.begin(), sought.end());
    std::size_t left = sought.size();
    for (std::size_t at = AllAlarmSlots.size(); at < list.Alarms.size() && left > 0; ++at) {
        const std::uint64_t id = list.Alarms[at].Key.Value;
        auto found =
            std::lower_bound(sought.begin(), sought.end(), id,
                             [](const auto& entry, std::uint64_t value) { return entry.first < value; });
        for (; found != sought.end() && found->first == id; ++found, --left)
            entries[found->second] = &list.Alarms[at];
    }
    return entries;
}

std::string NameOf(const ListedAlarm& alarm) {
    return std::string(alarm.Name);
}

// The last part of a path, DOS or native: "fish.wav".
std::string FileNameOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

// Tells the schedule of the reminders given before a restart: the four's at
// once, the own ones once the list is read, each to the one alarm of the list
// it names.
void RestoreReminders(TickMemory& memory, const OwnAlarmList* own) {
    std::vector<KeptReminder> waiting;
    std::vector<const KeptReminder*> ownKept;
    for (const KeptReminder& kept : memory.RemindersToRestore) {
        if (kept.Game)
            memory.Reminders.MarkGiven(AlarmKey::Game(*kept.Game), kept.Start);
        else if (own)
            ownKept.push_back(&kept);
        else
            waiting.push_back(kept);
    }
    if (!ownKept.empty()) {
        std::unordered_set<std::uint64_t> taken;
        for (const KeptReminder* kept : ownKept) {
            OwnAlarm named;
            named.Name = kept->Name;
            named.Hour = kept->Hour;
            named.Minute = kept->Minute;
            named.Repeat = kept->Repeat;
            for (const OwnAlarm& alarm : own->Alarms)
                if (IsSameOwnAlarm(alarm, named) && taken.insert(alarm.Id).second) {
                    memory.Reminders.MarkGiven(AlarmKey::Own(alarm.Id), kept->Start);
                    break;
                }
        }
    }
    memory.RemindersToRestore = std::move(waiting);
}

} // namespace

std::vector<KeptReminder> RemindersToKeep(const TickMemory& memory, const OwnAlarmList* ownAlarms,
                                          std::int64_t now) {
    std::unordered_map<std::uint64_t, const OwnAlarm*> ownById;
    if (ownAlarms)
        for (const OwnAlarm& alarm : ownAlarms->Alarms)
            ownById.emplace(alarm.Id, &alarm);
    std::vector<KeptReminder> kept;
    for (const auto& [key, start] : memory.Reminders.GivenStarts()) {
        if (start <= now)
            continue;
        KeptReminder reminder;
        reminder.Start = start;
        if (key.Kind == AlarmKind::Game) {
            reminder.Game = static_cast<AlarmSlot>(key.Value);
        } else {
            const auto found = ownById.find(key.Value);
            if (found == ownById.end())
                continue;
            reminder.Name = found->second->Name;
            reminder.Hour = found->second->Hour;
            reminder.Minute = found->second->Minute;
            reminder.Repeat = found->second->Repeat;
        }
        kept.push_back(std::move(reminder));
    }
    // Those not yet restored (the list not read yet) are kept as they came.
    for (const KeptReminder& waiting : memory.RemindersToRestore)
        if (waiting.Start > now)
            kept.push_back(waiting);
    std::sort(kept.begin(), kept.end(), [](const KeptReminder& a, const KeptReminder& b) {
        return std::tie(a.Start, a.Game, a.Name) < std::tie(b.Start, b.Game, b.Name);
    });
    return kept;
}

TickAnswer DecideTick(const TickInput& input, TickMemory& memory) {
    TickAnswer answer;
    const std::int64_t now = input.Moment();
    const AlarmList& list = input.Alarms;
    const TickChoices& choices = input.Choices;
    const TickSurroundings& around = input.Surroundings;
    if (!memory.RemindersToRestore.empty())
        RestoreReminders(memory, input.OwnAlarms);

    // The alarms that go off now: the one the alarm engine chose of the four,
    // then the own ones, which go off by the same latches in the game minute
    // of this tick.
    static const OwnAlarmList noOwnAlarms;
    const OwnAlarmList& own = input.OwnAlarms ? *input.OwnAlarms : noOwnAlarms;
    answer.OwnAlarmsWentOff =
        input.OwnAlarmsArmed.size() == own.Alarms.size()
            ? memory.OwnLatches.Evaluate(list.Forecast.Now.Minute, own, input.OwnAlarmsArmed)
            : memory.OwnLatches.Evaluate(list.Forecast.Now.Minute, own);
    std::vector<AlarmKey> wentOff;
    wentOff.reserve(answer.OwnAlarmsWentOff.size() + 1);
    if (input.GameAlarmGoingOff)
        wentOff.push_back(AlarmKey::Game(*input.GameAlarmGoingOff));
    for (std::uint64_t id : answer.OwnAlarmsWentOff)
        wentOff.push_back(AlarmKey::Own(id));

    // Everything the tick tells goes into one notification: what went off
    // while a field was being typed in, the alarms going off now, then the
    // reminders given now. Once typing ends, a held notification goes if the
    // settings as typed still give that occurrence; an alarm going off again
    // now notifies for itself.
    std::vector<NoticeItem> told;
    const bool typing = around.FieldBeingTyped;
    if (!typing && !memory.HeldNotices.empty()) {
        const std::unordered_set<AlarmKey, AlarmKeyHash> goingOffAgain(wentOff.begin(), wentOff.end());
        for (const ListedAlarm& alarm : list.Alarms) {
            const auto held = memory.HeldNotices.find(alarm.Key);
            if (held == memory.HeldNotices.end())
                continue;
            if (choices.NotificationsOn && !goingOffAgain.count(alarm.Key) &&
                held->second.NextStart == alarm.NextStart)
                told.push_back(std::move(held->second.Notice));
        }
        memory.HeldNotices.clear();
    }

    // The four's sound as the alarm engine chose it, then every own alarm's
    // in list order, each in its turn after the one before (the first few of
    // a burst; the notification names the rest). The first sound of the tick
    // stops a reminder still sounding. Every alarm that went off is notified.
    const std::vector<const ListedAlarm*> wentOffEntries = EntriesOf(list, wentOff);
    std::size_t ownSounds = 0;
    for (std::size_t k = 0; k < wentOff.size(); ++k) {
        const AlarmKey& key = wentOff[k];
        const ListedAlarm& alarm = *wentOffEntries[k];
        // A wave file that is gone plays the default sound rather than the
        // desktop's brief alert, and the notification says why.
        const bool soundMissing = !alarm.IsGame() && alarm.Sound && around.SoundFileMissing &&
                                  around.SoundFileMissing(*alarm.Sound);
        const bool heard =
            alarm.HasSound() && !choices.Muted && (alarm.IsGame() || ownSounds < OwnAlarmSoundsInRow);
        if (heard) {
            TickSoundUse use = alarm.IsGame() ? TickSoundUse::Alarm : TickSoundUse::AlarmInTurn;
            if (!answer.AlarmHeard && memory.ReminderSounding && around.SoundPlaying)
                use = TickSoundUse::AlarmOverReminder;
            answer.Sounds.push_back({alarm.Sound && !soundMissing ? *alarm.Sound : input.Defaults.OwnAlarm,
                                     alarm.Speaks ? std::optional<std::string>(NameOf(alarm)) : std::nullopt,
                                     use, key});
            memory.ReminderSounding = false;
            if (!answer.AlarmHeard)
                answer.AlarmHeard = key;
            if (!alarm.IsGame())
                ++ownSounds;
        }
        if (choices.NotificationsOn) {
            NoticeItem notice{NameOf(alarm), input.GameTimeText, std::nullopt, {}, {}};
            if (soundMissing)
                notice.MissingSound = FileNameOf(*alarm.Sound);
            if (typing)
                memory.HeldNotices[key] = HeldAlarmNotice{std::move(notice), alarm.NextStart};
            else
                told.push_back(std::move(notice));
        }
    }
    if (!answer.OwnAlarmsWentOff.empty() && !memory.OwnAlarmPending) {
        memory.OwnAlarmPending = true;
        answer.StripChanged = true;
    }

    // Reminders count in real seconds on the local clock. Those that fall due
    // together are given together: one sound, one line each in the
    // notification; given one after another, each waiting for the sound
    // before, a burst of them would outlast its alarm's start and the rest
    // would be skipped. One that falls due while the alarm just started waits
    // for it to end; one that falls due while a field is being typed in waits
    // for the typing to end, and is then given for the settings as typed, if
    // it is still due.
    std::optional<std::int64_t> wakeAtMs;
    if (!typing) {
        answer.Reminded = memory.Reminders.Evaluate(now, list, around.SoundPlaying || answer.AlarmHeard);
        const std::vector<const ListedAlarm*> reminded = EntriesOf(list, answer.Reminded);
        if (!reminded.empty()) {
            if (!choices.Muted) {
                bool speaks = choices.RemindersSpeak;
                for (const ListedAlarm* alarm : reminded)
                    speaks = speaks || alarm->SpeaksReminders;
                const ListedAlarm& first = *reminded.front();
                std::optional<std::string> speech;
                if (speaks)
                    speech = SpokenReminder(FirstAndMore(NameOf(first), answer.Reminded.size()),
                                            *first.NextStart - now);
                const std::string& sound =
                    choices.ReminderSound.empty() ? input.Defaults.Reminder : choices.ReminderSound;
                answer.Sounds.push_back({sound, std::move(speech), TickSoundUse::Reminder, std::nullopt});
                memory.ReminderSounding = true;
            }
            if (choices.NotificationsOn)
                for (const ListedAlarm* alarm : reminded)
                    told.push_back(
                        {NameOf(*alarm),
                         input.GameTimeText,
                         *alarm->NextStart - now,
                         FormatGameTime(GameTimeAt(*alarm->NextStart, input.Clock, input.TimeSettings).Minute,
                                        choices.TwelveHour),
                         {}});
        }
        // A reminder due now waits for another sound to end: look again soon
        // rather than spin.
        if (const std::optional<std::int64_t> next = memory.Reminders.NextReminderMoment(now, list))
            wakeAtMs = std::max(*next * 1000, input.MomentMs + ReminderRetryMs);
    }
    // Typing holds reminders back until the keys pause.
    if (around.TypingPausesAtMs)
        wakeAtMs = wakeAtMs ? std::min(*wakeAtMs, *around.TypingPausesAtMs) : *around.TypingPausesAtMs;
    answer.WakeAtMs = wakeAtMs;
    answer.Notice = NoticeFor(told);

    answer.Countdown = CountdownText(now, list, input.Clock);
    if (choices.Muted)
        AppendCountdownLine(answer.Countdown, translate("Countdown", "Muted"));
    AppendCountdownLine(answer.Countdown, ClockSynchronizationNote(around.ClockSynchronized));
    return answer;
}
