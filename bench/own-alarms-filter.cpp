// The "My alarms" list's filter with a long list: each key typed into the
// find field (the filter text one letter longer or shorter) timed in-process
// on the panel's own table and proxy, alone and with the list's view laid
// out and painted again, sorted soonest first and by name.
//
//   own-alarms-filter [ALARMS] [ROUNDS]

#include "LocalClock.h"
#include "OwnAlarmsTable.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Names as players write them, in ten groups, every tenth alarm hourly.
OwnAlarmList LongList(int count) {
    const char* const words[] = {"Fishing", "Caravan", "Raid", "Market", "Bell", "Patrol", "Harvest", "Boss"};
    OwnAlarmList list;
    for (int group = 0; group < 10; ++group)
        list.Groups.push_back({"Group " + std::to_string(group), group % 3 != 0, {}});
    for (int index = 0; index < count; ++index) {
        OwnAlarm alarm;
        alarm.Name = std::string(words[index % 8]) + " at the north pier " + std::to_string(index) + " 釣り";
        const int minute = index * 7 % 1440;
        alarm.Hour = minute / 60;
        alarm.Minute = minute % 60;
        if (index % 10 == 0)
            alarm.Repeat = OwnRepeat::Hourly;
        alarm.Group = index % 4 ? "Group " + std::to_string(index % 10) : std::string();
        alarm.Id = static_cast<std::uint64_t>(index + 1);
        list.Alarms.push_back(alarm);
    }
    return list;
}

// The filter texts of typing "pier 12" key by key, then taking it back.
std::vector<QString> Keys() {
    const QString typed = QStringLiteral("pier 12");
    std::vector<QString> texts;
    for (qsizetype length = 1; length <= typed.size(); ++length)
        texts.push_back(typed.left(length));
    for (qsizetype length = typed.size() - 1; length >= 0; --length)
        texts.push_back(typed.left(length));
    return texts;
}

struct Figures {
    double MedianMs = 0;
    double WorstMs = 0;
};

Figures PerKey(OwnAlarmsByNextStart& rows, QTableView* view, int rounds) {
    std::vector<double> spent;
    const std::vector<QString> keys = Keys();
    for (int round = 0; round < rounds; ++round)
        for (const QString& text : keys) {
            const auto began = std::chrono::steady_clock::now();
            rows.SetFilterText(text);
            if (view) {
                view->viewport()->repaint();
                QCoreApplication::processEvents();
            }
            spent.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        }
    std::sort(spent.begin(), spent.end());
    return {spent[spent.size() / 2], spent.back()};
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 20;

    OwnAlarmsTable table;
    OwnAlarmsMoment moment;
    moment.Now = static_cast<std::int64_t>(std::time(nullptr));
    moment.Clock = LocalTimeOfDayAt;
    table.ShowList(LongList(count), moment);
    OwnAlarmsByNextStart rows;
    rows.setSourceModel(&table);
    QTableView view;
    view.setModel(&rows);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.resize(560, 300);
    view.setSortingEnabled(true);
    view.show();
    QCoreApplication::processEvents();

    std::string line = "alarms=" + std::to_string(count);
    for (const auto& [name, column] : {std::make_pair("soonest", int(OwnAlarmsTable::LeftColumn)),
                                       std::make_pair("by_name", int(OwnAlarmsTable::NameColumn))}) {
        view.sortByColumn(column, Qt::AscendingOrder);
        PerKey(rows, nullptr, 2); // warm up
        const Figures model = PerKey(rows, nullptr, rounds);
        const Figures shown = PerKey(rows, &view, rounds);
        char figures[200];
        std::snprintf(figures, sizeof figures,
                      " %s_model_ms=%.3f %s_model_worst_ms=%.3f %s_view_ms=%.3f %s_view_worst_ms=%.3f", name,
                      model.MedianMs, name, model.WorstMs, name, shown.MedianMs, name, shown.WorstMs);
        line += figures;
    }
    std::printf("%s\n", line.c_str());
    return 0;
}
