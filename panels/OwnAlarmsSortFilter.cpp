// The panel's rows: the player's filter by name and group, and the order of
// the column whose header was clicked.

#include "OwnAlarmsTable.h"

namespace {

// -1, 0 or 1 as a is before, level with or after b.
template <class T> int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

int TextOrder(const std::string& a, const std::string& b) {
    if (a == b)
        return 0;
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
}

} // namespace

OwnAlarmsByNextStart::OwnAlarmsByNextStart(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(OwnAlarmsTable::NextStartRole);
    setDynamicSortFilter(true);
}

void OwnAlarmsByNextStart::SetFilterText(const QString& text) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words == words_)
        return;
    words_ = words;
    // Only which rows pass changes: the columns stay as they are.
    invalidateRowsFilter();
}

bool OwnAlarmsByNextStart::filterAcceptsRow(int sourceRow, const QModelIndex& /*sourceParent*/) const {
    if (words_.isEmpty())
        return true;
    const OwnAlarm& alarm = static_cast<const OwnAlarmsTable*>(sourceModel())->AlarmAt(sourceRow);
    const QString name = QString::fromStdString(alarm.Name);
    const QString group = QString::fromStdString(alarm.Group);
    for (const QString& word : words_)
        if (!name.contains(word, Qt::CaseInsensitive) && !group.contains(word, Qt::CaseInsensitive))
            return false;
    return true;
}

bool OwnAlarmsByNextStart::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const auto* table = static_cast<const OwnAlarmsTable*>(sourceModel());
    const OwnAlarm& a = table->AlarmAt(left.row());
    const OwnAlarm& b = table->AlarmAt(right.row());
    int order = 0;
    switch (left.column()) {
    case OwnAlarmsTable::SwitchColumn:
        // Those that are on first.
        order = Order(!a.On, !b.On);
        break;
    case OwnAlarmsTable::NameColumn:
        order = TextOrder(a.Name, b.Name);
        break;
    case OwnAlarmsTable::TimeColumn:
        order = Order(OwnAlarmMinuteOfDay(a), OwnAlarmMinuteOfDay(b));
        break;
    case OwnAlarmsTable::RepeatColumn:
        order = Order(std::make_pair(a.Repeat, a.Once), std::make_pair(b.Repeat, b.Once));
        break;
    case OwnAlarmsTable::GroupColumn:
        // Alarms without a group after those in one.
        order = a.Group.empty() != b.Group.empty() ? (a.Group.empty() ? 1 : -1) : TextOrder(a.Group, b.Group);
        break;
    default:
        break;
    }
    if (order != 0)
        return order < 0;
    const qlonglong leftStart = left.data(OwnAlarmsTable::NextStartRole).toLongLong();
    const qlonglong rightStart = right.data(OwnAlarmsTable::NextStartRole).toLongLong();
    if (leftStart != rightStart)
        return leftStart < rightStart;
    return left.row() < right.row();
}
