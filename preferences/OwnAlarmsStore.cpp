#include "OwnAlarmsStore.h"

#include "LogCategories.h"

#include <algorithm>
#include <unordered_set>

OwnAlarmsStore::OwnAlarmsStore(std::string path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

void OwnAlarmsStore::Load() {
    LoadedOwnAlarms loaded = path_.empty() ? LoadedOwnAlarms{} : LoadOwnAlarmsFile(path_);
    loadNotice_ = loaded.Notice;
    writable_ = loaded.Writable;
    GiveIds(loaded.List);
    list_ = std::move(loaded.List);
    loaded_ = true;
    // No file, or an empty one, changes nothing anyone shows.
    if (!list_.Alarms.empty() || !list_.Groups.empty() || !loadNotice_.empty())
        emit Changed();
}

const OwnAlarm* OwnAlarmsStore::Find(std::uint64_t id) const {
    const auto found = std::find_if(list_.Alarms.begin(), list_.Alarms.end(),
                                    [id](const OwnAlarm& alarm) { return alarm.Id == id; });
    return found == list_.Alarms.end() ? nullptr : &*found;
}

std::uint64_t OwnAlarmsStore::Add(OwnAlarm alarm, std::optional<std::size_t> position) {
    if (OwnAlarmProblem(alarm))
        return 0;
    OwnAlarmList list = list_;
    alarm.Id = nextId_++;
    if (!alarm.Group.empty() && !FindOwnGroup(list, alarm.Group))
        list.Groups.push_back({alarm.Group, true, {}});
    const std::size_t at = std::min(position.value_or(list.Alarms.size()), list.Alarms.size());
    const std::uint64_t id = alarm.Id;
    list.Alarms.insert(list.Alarms.begin() + static_cast<std::ptrdiff_t>(at), std::move(alarm));
    Commit(std::move(list));
    return id;
}

bool OwnAlarmsStore::Change(std::uint64_t id, OwnAlarm alarm) {
    alarm.Id = id;
    return ChangeMany({id}, [&alarm](OwnAlarm& kept) { kept = alarm; });
}

bool OwnAlarmsStore::ChangeMany(const std::vector<std::uint64_t>& ids,
                                const std::function<void(OwnAlarm&)>& edit) {
    const std::unordered_set<std::uint64_t> chosen(ids.begin(), ids.end());
    OwnAlarmList list = list_;
    bool any = false;
    for (OwnAlarm& alarm : list.Alarms) {
        if (!chosen.count(alarm.Id))
            continue;
        const std::uint64_t id = alarm.Id;
        edit(alarm);
        alarm.Id = id;
        if (OwnAlarmProblem(alarm))
            return false;
        if (!alarm.Group.empty() && !FindOwnGroup(list, alarm.Group))
            list.Groups.push_back({alarm.Group, true, {}});
        any = true;
    }
    if (!any)
        return false;
    Commit(std::move(list));
    return true;
}

int OwnAlarmsStore::Remove(const std::vector<std::uint64_t>& ids) {
    const std::unordered_set<std::uint64_t> chosen(ids.begin(), ids.end());
    OwnAlarmList list = list_;
    const auto removed =
        std::remove_if(list.Alarms.begin(), list.Alarms.end(),
                       [&chosen](const OwnAlarm& alarm) { return chosen.count(alarm.Id) > 0; });
    const auto count = static_cast<int>(std::distance(removed, list.Alarms.end()));
    if (count == 0)
        return 0;
    list.Alarms.erase(removed, list.Alarms.end());
    Commit(std::move(list));
    return count;
}

bool OwnAlarmsStore::AddGroup(const std::string& name, bool on) {
    if (!IsValidOwnAlarmName(name) || FindOwnGroup(list_, name))
        return false;
    OwnAlarmList list = list_;
    list.Groups.push_back({name, on, {}});
    Commit(std::move(list));
    return true;
}

bool OwnAlarmsStore::SetGroupOn(const std::string& name, bool on) {
    OwnAlarmList list = list_;
    const auto found = std::find_if(list.Groups.begin(), list.Groups.end(),
                                    [&name](const OwnAlarmGroup& group) { return group.Name == name; });
    if (found == list.Groups.end())
        return false;
    if (found->On == on)
        return true;
    found->On = on;
    Commit(std::move(list));
    return true;
}

bool OwnAlarmsStore::RemoveGroup(const std::string& name) {
    OwnAlarmList list = list_;
    const auto found = std::find_if(list.Groups.begin(), list.Groups.end(),
                                    [&name](const OwnAlarmGroup& group) { return group.Name == name; });
    if (found == list.Groups.end())
        return false;
    list.Groups.erase(found);
    for (OwnAlarm& alarm : list.Alarms)
        if (alarm.Group == name)
            alarm.Group.clear();
    Commit(std::move(list));
    return true;
}

OwnAlarmsMerge OwnAlarmsStore::Import(const OwnAlarmList& from) {
    OwnAlarmList list = list_;
    const OwnAlarmsMerge merge = MergeOwnAlarms(list, from);
    if (merge.AlarmsAdded == 0 && merge.GroupsAdded == 0)
        return merge;
    GiveIds(list);
    Commit(std::move(list));
    return merge;
}

void OwnAlarmsStore::SwitchOffOnce(const std::vector<std::uint64_t>& wentOff) {
    std::vector<std::uint64_t> once;
    for (std::uint64_t id : wentOff)
        if (const OwnAlarm* alarm = Find(id); alarm && alarm->Once && alarm->On)
            once.push_back(id);
    if (!once.empty())
        ChangeMany(once, [](OwnAlarm& alarm) { alarm.On = false; });
}

OwnAlarm OwnAlarmsStore::NewAlarmDefaults() const {
    OwnAlarm alarm;
    if (!list_.Alarms.empty()) {
        const OwnAlarm& last = list_.Alarms.back();
        alarm.Sound = last.Sound;
        alarm.Speak = last.Speak;
        alarm.LeadSeconds = last.LeadSeconds;
        alarm.Group = last.Group;
    }
    return alarm;
}

void OwnAlarmsStore::Commit(OwnAlarmList list) {
    list_ = std::move(list);
    Save();
    emit Changed();
}

void OwnAlarmsStore::Save() {
    if (!writable_) {
        saveError_ = "the unreadable file there is left as it is";
        return;
    }
    if (path_.empty())
        return;
    const std::string why = WriteOwnAlarmsFile(path_, list_);
    saveError_ = why.empty() ? std::string() : why + "; the file is left as it was";
    if (!saveError_.empty())
        qCWarning(lcPreferences).noquote()
            << "Could not save the alarms to" << QString::fromStdString(path_ + ": " + saveError_);
}

bool OwnAlarmsStore::SaveAgain() {
    if (!saveError_.empty())
        Save();
    return saveError_.empty();
}

void OwnAlarmsStore::GiveIds(OwnAlarmList& list) {
    for (OwnAlarm& alarm : list.Alarms)
        if (alarm.Id == 0)
            alarm.Id = nextId_++;
}
