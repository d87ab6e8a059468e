// What the clock says aloud: spans of time as a person says them, and the
// alarm's and the reminder's sentences.

#include "SpokenWarnings.h"

#include <gtest/gtest.h>

namespace {

struct SpanCase {
    const char* name;
    std::int64_t seconds;
    const char* said;
};

// Unlike the written countdown, a part that is zero is not said, and each unit takes its plural
// from its own number: 3601 gives an hour and a second with no minutes between. Zero and negative
// spans have no parts to say and share one word.
TEST(SpokenDuration, SaysEachPartInWordsAndLeavesOutTheZeroOnes) {
    const SpanCase cases[] = {
        {"one second is singular", 1, "1 second"},
        {"seconds alone", 30, "30 seconds"},
        {"a whole minute has no seconds", 60, "1 minute"},
        {"minute and seconds", 75, "1 minute 15 seconds"},
        {"whole minutes, plural", 120, "2 minutes"},
        {"the longest hourly lead", 299, "4 minutes 59 seconds"},
        {"a whole hour", 3600, "1 hour"},
        {"hour and seconds skip the minutes", 3601, "1 hour 1 second"},
        {"all three", 2 * 3600 + 60 + 2, "2 hours 1 minute 2 seconds"},
        {"nothing left", 0, "now"},
        {"past the moment", -5, "now"},
    };
    for (const SpanCase& c : cases)
        EXPECT_EQ(SpokenDuration(c.seconds), c.said) << c.name;
}

TEST(SpokenWarnings, AnAlarmSaysItsNameAsWrittenAndAReminderAddsTheTimeLeft) {
    EXPECT_EQ(SpokenAlarm(AlarmSlot::Node), "Brannoch Node");
    EXPECT_EQ(SpokenAlarm(AlarmSlot::Hourly), "Hourly bell");
    EXPECT_EQ(SpokenReminder(AlarmSlot::Node, 30), "Brannoch Node in 30 seconds");
    EXPECT_EQ(SpokenReminder(AlarmSlot::Custom, 75), "Custom Alarm in 1 minute 15 seconds");
    // The word "in" belongs to a span, so it must go when no time is left.
    EXPECT_EQ(SpokenReminder(AlarmSlot::Graveyard, 0), "Graveyard now");
    // A reminder can also take its name as free text instead of a slot; 3605 seconds again leave
    // out the minutes.
    EXPECT_EQ(SpokenReminder("Fishing at the north pier", 3600 + 5),
              "Fishing at the north pier in 1 hour 5 seconds");
}

} // namespace
