#pragma once

// The clock's own alarms as they stand, for the tick, the panel and the
// command channel: every change goes through here, is checked, saved to the
// alarms file at once (atomically) and announced by Changed().

#include "OwnAlarms.h"
#include "OwnAlarmsFile.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class OwnAlarmsStore : public QObject {
    Q_OBJECT
public:
    // path: the alarms file; empty keeps the list in memory only.
    explicit OwnAlarmsStore(std::string path, QObject* parent = nullptr);

    // Reads the alarms file (a bad one is set aside, see LoadOwnAlarmsFile),
    // and emits Changed() unless it brought nothing (no file, an empty list).
    // Meant once, after the clock's first frame.
    void Load();
    bool Loaded() const { return loaded_; }

    const OwnAlarmList& List() const { return list_; }
    // ArmedOwnAlarms of the list, kept with it.
    const std::vector<bool>& Armed() const { return armed_; }
    const OwnAlarm* Find(std::uint64_t id) const;
    const std::string& Path() const { return path_; }

    // Said once when the file was unreadable and set aside; empty otherwise.
    const std::string& LoadNotice() const { return loadNotice_; }
    // Why the last save failed and what the file holds instead ("No space
    // left on device; the file is left as it was"); empty after one that
    // worked. The list keeps the change meanwhile.
    const std::string& SaveError() const { return saveError_; }
    // Saves the list again after a save that failed (nothing when the last
    // one worked); true when the file now holds the list.
    bool SaveAgain();

    // Each of these checks what it is given (OwnAlarmProblem), refuses the
    // whole change when anything is wrong (returning false / 0 and leaving
    // the list as it was), and otherwise saves and emits Changed().

    // Adds an alarm at position (the end when none or beyond it); its group
    // is made when it does not exist. Returns the new alarm's Id, 0 when
    // refused.
    std::uint64_t Add(OwnAlarm alarm, std::optional<std::size_t> position = std::nullopt);
    // Replaces the alarm with that Id (its Id stays).
    bool Change(std::uint64_t id, OwnAlarm alarm);
    // Applies edit to each alarm named (several rows at once: one switch,
    // sound, lead or group); refused whole when one result is invalid.
    bool ChangeMany(const std::vector<std::uint64_t>& ids, const std::function<void(OwnAlarm&)>& edit);
    // Removes the alarms named; returns how many there were.
    int Remove(const std::vector<std::uint64_t>& ids);

    // Groups: add one (no two of the same name), switch one, remove one (its
    // alarms stay, without a group).
    bool AddGroup(const std::string& name, bool on = true);
    bool SetGroupOn(const std::string& name, bool on);
    bool RemoveGroup(const std::string& name);

    // An import: adds what is new, never removes.
    OwnAlarmsMerge Import(const OwnAlarmList& from);

    // The alarms that went off now and are "once": switched off (no save or
    // signal when none is).
    void SwitchOffOnce(const std::vector<std::uint64_t>& wentOff);

    // The alarm a new one starts from: the last one's sound (spoken or not;
    // the desktop's alert when its file is missing), lead and group.
    OwnAlarm NewAlarmDefaults() const;

signals:
    void Changed();

private:
    // Saves the list as it now stands and announces it.
    void Commit();
    void Save();
    void GiveIds(OwnAlarmList& list);
    // What is kept beside the list: each alarm's place and whether it is armed.
    void FollowList();

    std::string path_;
    OwnAlarmList list_;
    // Each alarm's place in the list, by Id.
    std::unordered_map<std::uint64_t, std::size_t> indexById_;
    std::vector<bool> armed_;
    std::uint64_t nextId_ = 1;
    bool loaded_ = false;
    // False when an unreadable file could not be set aside: it is never
    // written over.
    bool writable_ = true;
    std::string loadNotice_;
    std::string saveError_;
};
