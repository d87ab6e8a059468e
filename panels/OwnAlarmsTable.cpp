/*
 * Presents the player's alarms as a flat Qt table, from its own copy of the list and of the moment
 * it is shown for. ShowList replaces both and rebuilds what is worked out per alarm; ShowMoment
 * recomputes only the next starts as time passes. data answers from these vectors by row number,
 * so each must have one entry per alarm, in the list's order. A tick on a switch does not alter
 * the copy: setData hands it to OnSwitch, and it shows once ShowList brings the changed list.
 */
#include "OwnAlarmsTable.h"

#include "Controls.h"
#include "Countdown.h"
#include "GameClock.h"
#include "OwnAlarmTick.h"
#include "OwnAlarmsFile.h"
#include "Translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>

#include <limits>

namespace {

// Sort key for an alarm with no next start, larger than any real one so that it comes last. It is
// not shown: the time left column tests the empty value itself.
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// An hourly alarm has no hour to show, only its minute, padded to two digits: 5 gives ":05" and 30
// gives ":30". The twelve-hour setting matters only for the others.
std::string OwnAlarmTimeShown(const OwnAlarm& alarm, bool twelveHour) {
    if (alarm.Repeat == OwnRepeat::Hourly) {
        const std::string minute = std::to_string(alarm.Minute);
        return ":" + (alarm.Minute < 10 ? "0" + minute : minute);
    }
    return FormatGameTime(OwnAlarmMinuteOfDay(alarm), twelveHour);
}

OwnAlarmsTable::OwnAlarmsTable(QObject* parent) : QAbstractTableModel(parent) {}

// Everything must be rebuilt before endResetModel, when the proxy and the view start asking again.
// A reset also drops the view's selection, so a caller that wants it kept has to select again by
// Id.
void OwnAlarmsTable::ShowList(const OwnAlarmList& list, const OwnAlarmsMoment& moment) {
    beginResetModel();
    list_ = list;
    moment_ = moment;
    // What every row needs, found once per list: the view sorts and paints
    // by asking row after row.
    rowById_.clear();
    rowById_.reserve(list_.Alarms.size());
    // emplace keeps the first entry, so if an Id occurred twice, RowOf would give the earlier row.
    for (std::size_t row = 0; row < list_.Alarms.size(); ++row)
        rowById_.emplace(list_.Alarms[row].Id, static_cast<int>(row));
    const OwnGroupIndex groups(list_);
    groupOff_.clear();
    groupOff_.reserve(list_.Alarms.size());
    for (const OwnAlarm& alarm : list_.Alarms) {
        const OwnAlarmGroup* group = alarm.Group.empty() ? nullptr : groups.Find(alarm.Group);
        // A group name with no group found for it does not count as off; only a group that exists
        // and is switched off silences its alarms.
        groupOff_.push_back(group && !group->On);
    }
    // Looked up once per list: a file put back shows with the next change.
    soundMissing_.clear();
    soundMissing_.reserve(list_.Alarms.size());
    for (const OwnAlarm& alarm : list_.Alarms)
        soundMissing_.push_back(SoundFileMissing(alarm.Sound));
    ComputeNextStarts();
    endResetModel();
}

// Announces changed cells instead of resetting, so selection and scroll position survive the
// regular refresh.
void OwnAlarmsTable::ShowMoment(const OwnAlarmsMoment& moment) {
    // Compared before moment_ is overwritten. The game times change only with the twelve-hour
    // setting, so their column is left alone otherwise.
    const bool timesChanged = moment.TwelveHour != moment_.TwelveHour;
    moment_ = moment;
    ComputeNextStarts();
    if (list_.Alarms.empty())
        return;
    const int last = static_cast<int>(list_.Alarms.size()) - 1;
    if (timesChanged)
        emit dataChanged(index(0, TimeColumn), index(last, TimeColumn), {Qt::DisplayRole});
    // The proxy sorts dynamically by NextStartRole, so this also lets it move rows whose next
    // start has changed.
    emit dataChanged(index(0, LeftColumn), index(last, LeftColumn), {Qt::DisplayRole, NextStartRole});
}

void OwnAlarmsTable::SetTextColors(const QColor& text, const QColor& greyed) {
    text_ = text;
    greyed_ = greyed;
    // An empty table has no last row, and so no valid index to announce.
    if (!list_.Alarms.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1), {Qt::ForegroundRole});
}

// The row in this table, not in the filtered view, or nothing for an unknown Id.
std::optional<int> OwnAlarmsTable::RowOf(std::uint64_t id) const {
    const auto found = rowById_.find(id);
    return found == rowById_.end() ? std::nullopt : std::optional<int>(found->second);
}

// Leaves one entry per alarm in both cases, as data indexes by row without checking. Without a
// clock three alarms get three empty entries, and those that are on read "never".
void OwnAlarmsTable::ComputeNextStarts() {
    if (moment_.Clock)
        nextStarts_ = NextOwnAlarmStarts(list_, moment_.Now, moment_.Clock, moment_.Settings);
    else
        nextStarts_.assign(list_.Alarms.size(), std::nullopt);
}

int OwnAlarmsTable::rowCount(const QModelIndex& parent) const {
    // A table has no rows below a cell, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(list_.Alarms.size());
}

int OwnAlarmsTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OwnAlarmsTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const OwnAlarm& alarm = list_.Alarms[row];
    const bool groupOff = groupOff_[row];

    switch (role) {
    case IdRole:
        return QVariant::fromValue<qulonglong>(alarm.Id);
    case NextStartRole:
        return QVariant::fromValue<qlonglong>(nextStarts_[row].value_or(Never));
    case Qt::CheckStateRole:
        // The other columns return an empty value, not Unchecked, or the view would draw a box in
        // them.
        return index.column() == SwitchColumn ? QVariant(alarm.On ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::ForegroundRole:
        // Grey marks an off group, not an alarm that is itself switched off. With no colour set,
        // the empty value leaves the view its palette.
        if (groupOff && greyed_.isValid())
            return greyed_;
        return text_.isValid() ? QVariant(text_) : QVariant();
    case Qt::ToolTipRole:
        // The first reason that applies wins: a switched-off alarm with a missing sound, in an off
        // group, tells only of the group.
        if (groupOff)
            return PlainTooltip(Text(FillIn(
                translate("MyAlarms", "Its group \"%1\" is off: it stays silent until the group is on"),
                {alarm.Group})));
        if (!alarm.On)
            return QCoreApplication::translate("MyAlarms", "Switched off");
        if (soundMissing_[row])
            return PlainTooltip(Text(FillIn(
                translate("MyAlarms", "Sound file missing: %1; the desktop's alarm sound plays instead"),
                {alarm.Sound})));
        {
            const std::string sound =
                alarm.Sound.empty() ? translate("MyAlarms", "the desktop's alert") : alarm.Sound;
            return PlainTooltip(
                Text(FillIn(alarm.Speak ? translate("MyAlarms", "Says its name; when speech fails, sound: %1")
                                        : translate("MyAlarms", "Sound: %1"),
                            {sound})));
        }
    case Qt::DecorationRole:
        // Unlike the tooltip, the warning shows even when the alarm or its group is off.
        if (index.column() == NameColumn && soundMissing_[row])
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::DisplayRole:
        break;
    default:
        return {};
    }

    switch (index.column()) {
    case NameColumn:
        return Text(alarm.Name);
    case TimeColumn:
        return Text(OwnAlarmTimeShown(alarm, moment_.TwelveHour));
    case RepeatColumn: {
        QString repeat = alarm.Repeat == OwnRepeat::Hourly ? QCoreApplication::translate("MyAlarms", "hourly")
                                                           : QCoreApplication::translate("MyAlarms", "daily");
        return alarm.Once ? repeat + QCoreApplication::translate("MyAlarms", ", once") : repeat;
    }
    case GroupColumn:
        return groupOff ? Text(FillIn(translate("MyAlarms", "%1 (off)"), {alarm.Group})) : Text(alarm.Group);
    case LeftColumn:
        // The same order as in the tooltip, so the two agree.
        if (groupOff)
            return QCoreApplication::translate("MyAlarms", "group off");
        if (!alarm.On)
            return QCoreApplication::translate("MyAlarms", "off");
        if (!nextStarts_[row])
            return QCoreApplication::translate("MyAlarms", "never");
        // Both values belong to the same moment, as ShowMoment stores it and recomputes together:
        // a start at 1000 with Now at 940 leaves 60.
        return Text(FormatTimeLeft(*nextStarts_[row] - moment_.Now));
    default:
        return {};
    }
}

QVariant OwnAlarmsTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SwitchColumn:
        return QCoreApplication::translate("MyAlarms", "On");
    case NameColumn:
        return QCoreApplication::translate("MyAlarms", "Name");
    case TimeColumn:
        return QCoreApplication::translate("MyAlarms", "Game time");
    case RepeatColumn:
        return QCoreApplication::translate("MyAlarms", "Repeat");
    case GroupColumn:
        return QCoreApplication::translate("MyAlarms", "Group");
    case LeftColumn:
        return QCoreApplication::translate("MyAlarms", "Time left");
    default:
        return {};
    }
}

Qt::ItemFlags OwnAlarmsTable::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Without this flag the box would be drawn, but clicks on it would not reach setData.
    if (index.isValid() && index.column() == SwitchColumn)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool OwnAlarmsTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Without a handler in OnSwitch the table is read-only.
    if (!index.isValid() || index.column() != SwitchColumn || role != Qt::CheckStateRole || !OnSwitch)
        return false;
    // The store's change comes back through ShowList.
    OnSwitch(AlarmAt(index.row()).Id, value.toInt() == Qt::Checked);
    // The handler may already have led to a reset, so index must not be used after the call.
    return true;
}
