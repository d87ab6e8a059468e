/*
 * Keeps the list in memory and, when it has a path, tries to write it to the file after each
 * change. Load fills the list; the editing methods check first, then change it in place and end in
 * Commit, which rebuilds the lookup by Id, saves and signals. Callers name alarms by Id, since
 * places shift as alarms come and go. A failed save does not undo the change: the list keeps it,
 * and the reason is held until a later save works.
 */
#include "OwnAlarmsStore.h"

#include "LogCategories.h"

#include <algorithm>
#include <unordered_set>

OwnAlarmsStore::OwnAlarmsStore(std::string path, QObject* parent) : QObject(parent), path_(std::move(path)) {}

void OwnAlarmsStore::Load() {
    LoadedOwnAlarms loaded = path_.empty() ? LoadedOwnAlarms{} : LoadOwnAlarmsFile(path_);
    loadNotice_ = loaded.Notice;
    writable_ = loaded.Writable;
    // Ids come before FollowList, which indexes by them, and loaded_ is set before the signal so
    // that a listener already sees a loaded store.
    GiveIds(loaded.List);
    list_ = std::move(loaded.List);
    FollowList();
    loaded_ = true;
    // No file, or an empty one, changes nothing anyone shows.
    if (!list_.Alarms.empty() || !list_.Groups.empty() || !loadNotice_.empty())
        emit Changed();
}

// The pointer leads into the list's vector, so use it before the next change: an insertion or
// removal can move the alarms.
const OwnAlarm* OwnAlarmsStore::Find(std::uint64_t id) const {
    const auto found = indexById_.find(id);
    return found == indexById_.end() ? nullptr : &list_.Alarms[found->second];
}

// Every change is made in place once it is known to be sound: a long list is
// never copied whole for a change to a few of its alarms.

std::uint64_t OwnAlarmsStore::Add(OwnAlarm alarm, std::optional<std::size_t> position) {
    if (OwnAlarmProblem(alarm))
        return 0;
    alarm.Id = nextId_++;
    if (!alarm.Group.empty() && !FindOwnGroup(list_, alarm.Group))
        list_.Groups.push_back({alarm.Group, true, {}});
    // Clamps to the end: in a list of 3, position 10 and no position both give 3.
    const std::size_t at = std::min(position.value_or(list_.Alarms.size()), list_.Alarms.size());
    const std::uint64_t id = alarm.Id;
    list_.Alarms.insert(list_.Alarms.begin() + static_cast<std::ptrdiff_t>(at), std::move(alarm));
    Commit();
    return id;
}

bool OwnAlarmsStore::Change(std::uint64_t id, OwnAlarm alarm) {
    alarm.Id = id;
    return ChangeMany({id}, [&alarm](OwnAlarm& kept) { kept = alarm; });
}

bool OwnAlarmsStore::ChangeMany(const std::vector<std::uint64_t>& ids,
                                const std::function<void(OwnAlarm&)>& edit) {
    std::vector<std::size_t> places;
    // The set drops repeated Ids, so edit runs once per alarm; unknown Ids are skipped as long as
    // one is known.
    for (std::uint64_t id : std::unordered_set<std::uint64_t>(ids.begin(), ids.end()))
        if (const auto found = indexById_.find(id); found != indexById_.end())
            places.push_back(found->second);
    if (places.empty())
        return false;
    // In list order, each as it will be, all checked before any is changed.
    std::sort(places.begin(), places.end());
    std::vector<OwnAlarm> changed;
    changed.reserve(places.size());
    for (std::size_t at : places) {
        OwnAlarm alarm = list_.Alarms[at];
        edit(alarm);
        // Puts the Id back in case edit replaced the whole alarm.
        alarm.Id = list_.Alarms[at].Id;
        if (OwnAlarmProblem(alarm))
            return false;
        changed.push_back(std::move(alarm));
    }
    std::unordered_set<std::string> groups;
    for (const OwnAlarmGroup& group : list_.Groups)
        groups.insert(group.Name);
    for (std::size_t k = 0; k < places.size(); ++k) {
        // insert reports true only for a name not seen yet, so two alarms moved to the same new
        // group make it once.
        if (!changed[k].Group.empty() && groups.insert(changed[k].Group).second)
            list_.Groups.push_back({changed[k].Group, true, {}});
        list_.Alarms[places[k]] = std::move(changed[k]);
    }
    Commit();
    return true;
}

int OwnAlarmsStore::Remove(const std::vector<std::uint64_t>& ids) {
    const std::unordered_set<std::uint64_t> chosen(ids.begin(), ids.end());
    const auto removed =
        std::remove_if(list_.Alarms.begin(), list_.Alarms.end(),
                       [&chosen](const OwnAlarm& alarm) { return chosen.count(alarm.Id) > 0; });
    const auto count = static_cast<int>(std::distance(removed, list_.Alarms.end()));
    // With no match remove_if moves nothing, so returning here leaves the list and the index in
    // step.
    if (count == 0)
        return 0;
    list_.Alarms.erase(removed, list_.Alarms.end());
    Commit();
    return count;
}

bool OwnAlarmsStore::AddGroup(const std::string& name, bool on) {
    if (!IsValidOwnAlarmName(name) || FindOwnGroup(list_, name))
        return false;
    list_.Groups.push_back({name, on, {}});
    Commit();
    return true;
}

bool OwnAlarmsStore::SetGroupOn(const std::string& name, bool on) {
    const auto found = std::find_if(list_.Groups.begin(), list_.Groups.end(),
                                    [&name](const OwnAlarmGroup& group) { return group.Name == name; });
    if (found == list_.Groups.end())
        return false;
    // Already as asked counts as success, without a save or a signal.
    if (found->On == on)
        return true;
    found->On = on;
    Commit();
    return true;
}

bool OwnAlarmsStore::RemoveGroup(const std::string& name) {
    const auto found = std::find_if(list_.Groups.begin(), list_.Groups.end(),
                                    [&name](const OwnAlarmGroup& group) { return group.Name == name; });
    if (found == list_.Groups.end())
        return false;
    list_.Groups.erase(found);
    for (OwnAlarm& alarm : list_.Alarms)
        if (alarm.Group == name)
            alarm.Group.clear();
    Commit();
    return true;
}

OwnAlarmsMerge OwnAlarmsStore::Import(const OwnAlarmList& from) {
    // A merge only adds at the end: nothing added, nothing changed.
    const OwnAlarmsMerge merge = MergeOwnAlarms(list_, from);
    if (merge.AlarmsAdded == 0 && merge.GroupsAdded == 0)
        return merge;
    // The added alarms need Ids before Commit indexes the list by them.
    GiveIds(list_);
    Commit();
    return merge;
}

void OwnAlarmsStore::SwitchOffOnce(const std::vector<std::uint64_t>& wentOff) {
    // Alarms already off are left out, and the rest go in one ChangeMany call: one save and one
    // signal however many went off.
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
        // A file that is gone is never offered again.
        if (!SoundFileMissing(last.Sound))
            alarm.Sound = last.Sound;
        alarm.Speak = last.Speak;
        alarm.LeadSeconds = last.LeadSeconds;
        alarm.Group = last.Group;
    }
    return alarm;
}

// The order matters: listeners of Changed() find the index, the armed flags and SaveError()
// already up to date. The signal goes out even when the save failed, because the list did change.
void OwnAlarmsStore::Commit() {
    FollowList();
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

// Emits nothing, as the list itself is unchanged. After a save refused because writable_ is false,
// it fails again.
bool OwnAlarmsStore::SaveAgain() {
    if (!saveError_.empty())
        Save();
    return saveError_.empty();
}

// Id 0 means none yet. nextId_ only grows, so a number given out is not used again after its alarm
// is removed.
void OwnAlarmsStore::GiveIds(OwnAlarmList& list) {
    for (OwnAlarm& alarm : list.Alarms)
        if (alarm.Id == 0)
            alarm.Id = nextId_++;
}

// Rebuilt whole, because one insertion or removal shifts the place of each alarm behind it.
void OwnAlarmsStore::FollowList() {
    armed_ = ArmedOwnAlarms(list_);
    indexById_.clear();
    indexById_.reserve(list_.Alarms.size());
    for (std::size_t at = 0; at < list_.Alarms.size(); ++at)
        indexById_.emplace(list_.Alarms[at].Id, at);
}
