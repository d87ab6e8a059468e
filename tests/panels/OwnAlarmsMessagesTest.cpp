// What the My alarms panel says after an import or a paste: English as it
// always read, and German with the plural form of each count.

#include "OwnAlarmsFile.h"
#include "OwnAlarmsPanel.h"
#include "PlayersLanguage.h"
#include "Translation.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct MergeCase {
    int added;
    int groups;
    int there;
    const char* saveError;
    const char* english;
    const char* german;
};

OwnAlarmsMerge Merge(const MergeCase& c) {
    OwnAlarmsMerge merge;
    merge.AlarmsAdded = c.added;
    merge.GroupsAdded = c.groups;
    merge.AlarmsAlreadyThere = c.there;
    return merge;
}

TEST(OwnAlarmsMessages, AnImportTellsEachCountInTheFormOfTheLanguage) {
    const MergeCase cases[] = {
        {2, 0, 0, "", ".", "."},
        {1, 1, 0, "", " and 1 group.", " und 1 Gruppe."},
        {3, 2, 1, "", " and 2 groups; 1 was there already.", " und 2 Gruppen; 1 war schon da."},
        {0, 0, 4, "", "; 4 were there already.", "; 4 waren schon da."},
        {1, 0, 0, "disk full", ", but not saved: disk full.", ", aber nicht gespeichert: disk full."},
        // Nothing added: nothing to save, whatever the store says.
        {0, 0, 1, "disk full", "; 1 was there already.", "; 1 war schon da."},
    };
    for (const MergeCase& c : cases)
        EXPECT_EQ(MergedRest(Merge(c), c.saveError), c.english) << c.english;
    // The counts themselves: a call whose count lupdate could not read
    // would stay English in every language.
    const std::int64_t one = 1;
    const std::int64_t two = 2;
    EXPECT_EQ(translate("MyAlarms", "Imported %n alarm(s)", nullptr, one), "Imported 1 alarm");
    EXPECT_EQ(translate("MyAlarms", "Pasted %n alarm(s)", nullptr, two), "Pasted 2 alarms");

    std::ostringstream err;
    UsePlayersLanguage(std::string("de"), err);
    ASSERT_EQ(PlayersLanguage(), "de") << err.str();
    for (const MergeCase& c : cases)
        EXPECT_EQ(MergedRest(Merge(c), c.saveError), c.german) << c.german;
    EXPECT_EQ(translate("MyAlarms", "Imported %n alarm(s)", nullptr, one), "1 Alarm importiert");
    EXPECT_EQ(translate("MyAlarms", "Pasted %n alarm(s)", nullptr, two), "2 Alarme eingefügt");
    EXPECT_EQ(translate("MyAlarms", "Deleted %n alarm(s). Undo (Ctrl+Z) brings them back.", nullptr, two),
              "2 Alarme gelöscht. Rückgängig (Strg+Z) holt sie zurück.");
    SetTranslateHook(nullptr);
}

} // namespace
