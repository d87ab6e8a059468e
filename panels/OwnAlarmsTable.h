#pragma once

// The rows of the "My alarms" panel: one per alarm of the player's list, in
// list order, with its switch, name, game time, repeat, group and the real
// time left until it next goes off. The panel shows them through
// OwnAlarmsByNextStart, soonest first. The table keeps a copy of the list and
// of the moment it was last shown for: nothing here reads the clock.

#include "NextOccurrence.h"
#include "OwnAlarms.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QSortFilterProxyModel>

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

// What the rows are shown for: the moment, the local clock, the game time's
// settings and the display's 12-hour form.
struct OwnAlarmsMoment {
    std::int64_t Now = 0;
    LocalClock Clock;
    GameTimeSettings Settings;
    bool TwelveHour = false;
};

class OwnAlarmsTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { SwitchColumn, NameColumn, TimeColumn, RepeatColumn, GroupColumn, LeftColumn, ColumnCount };
    // The next start in seconds since 1970 (a very large one for never), for
    // sorting; and the alarm's Id.
    static constexpr int NextStartRole = Qt::UserRole + 1;
    static constexpr int IdRole = Qt::UserRole + 2;

    explicit OwnAlarmsTable(QObject* parent = nullptr);

    // A new or changed list: rows follow it.
    void ShowList(const OwnAlarmList& list, const OwnAlarmsMoment& moment);
    // Time has moved on, or the game time's settings changed: the times left
    // and the order follow.
    void ShowMoment(const OwnAlarmsMoment& moment);
    // The text colour of the rows, and the one of rows whose group is off.
    void SetTextColors(const QColor& text, const QColor& greyed);

    const OwnAlarmList& List() const { return list_; }
    const OwnAlarm& AlarmAt(int row) const { return list_.Alarms.at(static_cast<std::size_t>(row)); }
    std::optional<int> RowOf(std::uint64_t id) const;

    // The player clicked a row's switch.
    std::function<void(std::uint64_t Id, bool On)> OnSwitch;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void ComputeNextStarts();

    OwnAlarmList list_;
    OwnAlarmsMoment moment_;
    std::vector<std::optional<std::int64_t>> nextStarts_;
    // By row: whether the alarm's group is off; and each alarm's row by Id.
    std::vector<bool> groupOff_;
    // Its wave file is missing: marked with a warning and said in the tooltip.
    std::vector<bool> soundMissing_;
    std::unordered_map<std::uint64_t, int> rowById_;
    QColor text_;
    QColor greyed_;
};

// The table as the panel shows it: the alarms the filter lets through,
// sorted by a column (soonest first unless the player chose another);
// alarms that never come last, ties soonest first, then in list order. Its
// source is an OwnAlarmsTable.
class OwnAlarmsByNextStart : public QSortFilterProxyModel {
public:
    explicit OwnAlarmsByNextStart(QObject* parent = nullptr);

    // Lets through the alarms whose name or group holds every word of the
    // text, in any case; a blank text lets all through.
    void SetFilterText(const QString& text);
    bool Filtered() const { return !words_.isEmpty(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QStringList words_;
};

// How the panel writes an alarm's game time: "6:30" or "6:30 AM" as the
// display says, ":30" for one that repeats every game hour.
std::string OwnAlarmTimeShown(const OwnAlarm& alarm, bool twelveHour);
