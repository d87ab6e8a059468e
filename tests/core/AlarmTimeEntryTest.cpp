/*
 * Checks the conversion between an alarm time, held as minutes since midnight, and the hour,
 * minute and AM/PM parts that are typed and shown. AlarmTimeToEntry turns the number into texts
 * and, in 12-hour mode, writes the PM bit into the caller's flags; EntryToAlarmTime takes the
 * texts and that bit back to a number, or to nothing when a field can't be read. The AM/PM half
 * therefore travels in the flags and not in the texts, so the round-trip tests must carry both.
 */
#include "AlarmTimeEntry.h"
#include "ClockState.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint8_t Pm = ClockState::CustomAlarmPm;

TEST(AlarmTimeEntry, FillsTheEntryIn24HourMode) {
    const struct {
        std::int32_t time;
        const char* hour;
        const char* minute;
    } rows[] = {{0, "0", "00"},    {5, "0", "05"},     {450, "7", "30"},
                {725, "12", "05"}, {1439, "23", "59"}, {1500, "25", "00"}};
    for (const auto& row : rows) {
        // The PM bit is set beforehand although half of the times are in the morning, so a
        // conversion that cleared or recomputed it in 24-hour mode would show up.
        std::uint8_t flags = 0x9C | Pm;
        AlarmEntry entry = AlarmTimeToEntry(row.time, false, flags);
        EXPECT_EQ(entry.HourText, row.hour) << row.time;
        EXPECT_EQ(entry.MinuteText, row.minute) << row.time;
        EXPECT_FALSE(entry.AmPmCaption.has_value()) << row.time;
        EXPECT_EQ(flags, 0x9C | Pm) << "24-hour mode leaves the flags alone";
    }
}

TEST(AlarmTimeEntry, FillsTheEntryIn12HourMode) {
    const struct {
        std::int32_t time;
        const char* hour;
        const char* minute;
        const char* caption;
        bool pm;
    } rows[] = {{0, "12", "00", "AM", false},   {59, "12", "59", "AM", false}, {60, "1", "00", "AM", false},
                {719, "11", "59", "AM", false}, {720, "12", "00", "PM", true}, {780, "1", "00", "PM", true},
                {1410, "11", "30", "PM", true}, {1439, "11", "59", "PM", true}};
    for (const auto& row : rows) {
        // Each time runs with the PM bit clear and set beforehand, because the conversion has to
        // write the bit in both directions: 780 must set it from 0x1C, and 719 must clear it from
        // 0x5C.
        for (std::uint8_t before : {std::uint8_t{0x1C}, std::uint8_t{0x1C | Pm}}) {
            std::uint8_t flags = before;
            AlarmEntry entry = AlarmTimeToEntry(row.time, true, flags);
            EXPECT_EQ(entry.HourText, row.hour) << row.time;
            EXPECT_EQ(entry.MinuteText, row.minute) << row.time;
            EXPECT_EQ(entry.AmPmCaption, row.caption) << row.time;
            EXPECT_EQ((flags & Pm) != 0, row.pm) << row.time;
            EXPECT_EQ(flags & ~Pm, 0x1C) << "other bits untouched";
        }
    }
}

TEST(AlarmTimeEntry, ConvertsTheEntryIn24HourMode) {
    const struct {
        const char* name;
        const char* hour;
        const char* minute;
        // An empty result means that the entry gives no time and the caller keeps the stored one,
        // which differs from 0, a real midnight.
        std::optional<std::int32_t> time;
    } rows[] = {{"plain", "7", "30", 450},
                {"zeros", "0", "0", 0},
                {"last minute", "23", "59", 1439},
                {"clamped to 23:59", "45", "75", 1439},
                {"empty hour keeps the time", "", "30", std::nullopt},
                {"empty minute keeps the time", "7", "", std::nullopt},
                {"lone sign keeps the time", "-", "30", std::nullopt},
                {"negative hour counts as 0", "-5", "30", 30},
                {"negative minute counts as 0", "7", "-5", 420},
                {"leading zero", "07", "05", 425}};
    // Both PM values must give the same time, since the bit has no meaning in 24-hour mode. Hour
    // and minute are clamped separately: \"45\" and \"75\" become 23 and 59, so 1439.
    for (const auto& row : rows)
        for (bool pm : {false, true})
            EXPECT_EQ(EntryToAlarmTime(row.hour, row.minute, false, pm), row.time) << row.name;
}

TEST(AlarmTimeEntry, ConvertsTheEntryIn12HourMode) {
    const struct {
        const char* hour;
        const char* minute;
        bool pm;
        std::int32_t time;
    } rows[] = {{"12", "00", false, 0},   {"1", "05", false, 65},  {"11", "59", false, 719},
                {"0", "30", false, 30},   {"15", "10", false, 10}, {"12", "00", true, 720},
                {"1", "05", true, 785},   {"0", "30", true, 750},  {"11", "30", true, 1410},
                {"11", "59", true, 1439}, {"15", "10", true, 730}, {"-3", "10", false, 10},
                {"-3", "10", true, 730}};
    // An hour outside 1 to 11 counts as 12, which adds no hours to its half of the day. So \"15\"
    // with \"10\" gives 10 in the morning and 720 + 10 = 730 in the afternoon, and \"-3\" gives
    // the same two results.
    for (const auto& row : rows)
        EXPECT_EQ(EntryToAlarmTime(row.hour, row.minute, true, row.pm), row.time)
            << row.hour << ":" << row.minute << (row.pm ? " PM" : " AM");
    EXPECT_EQ(EntryToAlarmTime("", "30", true, true), std::nullopt);
}

TEST(AlarmTimeEntry, EveryStoredTimeSurvivesARoundTripInBothModes) {
    for (bool twelveHour : {false, true}) {
        for (std::int32_t time = 0; time < 1440; ++time) {
            // The default flags have the PM bit clear, so each afternoon time depends on the
            // conversion setting it. In 12-hour mode 785 becomes \"1\" and \"05\" with PM, and 720
            // + 60 + 5 leads back to 785.
            std::uint8_t flags = ClockState::DefaultFlags;
            AlarmEntry entry = AlarmTimeToEntry(time, twelveHour, flags);
            ASSERT_EQ(EntryToAlarmTime(entry.HourText, entry.MinuteText, twelveHour, (flags & Pm) != 0), time)
                << time << (twelveHour ? " in 12-hour mode" : " in 24-hour mode");
        }
    }
}

TEST(AlarmTimeEntry, NegativeStoredTimesShowAsMidnight) {
    for (bool twelveHour : {false, true}) {
        // Starting from PM matters in 12-hour mode: if the bit stayed set, the shown \"12\" and
        // \"00\" would read back as noon, 720, and not as 0.
        std::uint8_t flags = Pm;
        AlarmEntry entry = AlarmTimeToEntry(-75, twelveHour, flags);
        EXPECT_EQ(entry.HourText, twelveHour ? "12" : "0");
        EXPECT_EQ(entry.MinuteText, "00");
        EXPECT_EQ(EntryToAlarmTime(entry.HourText, entry.MinuteText, twelveHour, (flags & Pm) != 0), 0);
    }
}

TEST(AlarmTimeEntry, StoredTimeAboveTheDayShowsInFullAndClampsBack) {
    std::uint8_t flags = 0;
    AlarmEntry entry = AlarmTimeToEntry(1500, false, flags);
    EXPECT_EQ(entry.HourText, "25");
    // Only the hour is out of range here, so 25 drops to 23 while the minute stays 00. The result
    // is 1380, not the last minute of the day, 1439.
    EXPECT_EQ(EntryToAlarmTime(entry.HourText, entry.MinuteText, false, false), 23 * 60);
}

TEST(AlarmTimeEntry, NormalizesFieldsOnLeaving) {
    const struct {
        const char* text;
        bool twelveHour;
        const char* tidied;
    } hours[] = {{"", true, "12"},   {"0", true, "12"},   {"00", true, "12"},  {"99", true, "12"},
                 {"07", true, "7"},  {"13", true, "12"},  {"-4", true, "12"},  {"", false, "0"},
                 {"07", false, "7"}, {"24", false, "23"}, {"99", false, "23"}, {"-4", false, "0"},
                 {"ab", false, "0"}, {"11", true, "11"}};
    // Unlike the conversion to a time, tidying gives a usable text for empty or unreadable input
    // too. In 12-hour mode everything outside 1 to 12 becomes \"12\", even \"-4\"; in 24-hour mode
    // the value is clamped to 0 to 23, and a leading zero is dropped in both.
    for (const auto& row : hours)
        EXPECT_EQ(NormalizeHourEntry(row.text, row.twelveHour), row.tidied)
            << "\"" << row.text << "\"" << (row.twelveHour ? " 12-hour" : " 24-hour");

    const struct {
        const char* text;
        const char* tidied;
    } minutes[] = {{"", "00"},   {"5", "05"},  {"60", "59"}, {"99", "59"},
                   {"30", "30"}, {"-5", "00"}, {"x", "00"}};
    // Minutes are clamped to 0 to 59 and padded to two digits, so \"5\" becomes \"05\".
    for (const auto& row : minutes)
        EXPECT_EQ(NormalizeMinuteEntry(row.text), row.tidied) << "\"" << row.text << "\"";
}

TEST(AlarmTimeEntry, KeyFilterPassesDigitsAndBackspaceOnly) {
    // The counter is an int because an unsigned char could not reach 256 and the loop would not
    // end. Code 8 is backspace.
    for (int code = 0; code < 256; ++code) {
        const bool expected = (code >= '0' && code <= '9') || code == 8;
        EXPECT_EQ(IsEntryKey(static_cast<unsigned char>(code)), expected) << "code " << code;
    }
}

TEST(AlarmTimeEntry, ToggleFlipsPmAndTheStoredTimeFollows) {
    // Bit 0x80 is set in addition to the defaults, so that the comparison after two toggles also
    // shows that toggling leaves the other bits as they were.
    std::uint8_t flags = 0x80 | ClockState::DefaultFlags;
    EXPECT_EQ(EntryToAlarmTime("11", "30", true, (flags & Pm) != 0), 690);
    EXPECT_EQ(ToggleAlarmPm(flags), "PM");
    EXPECT_EQ(EntryToAlarmTime("11", "30", true, (flags & Pm) != 0), 1410);
    EXPECT_EQ(ToggleAlarmPm(flags), "AM");
    EXPECT_EQ(EntryToAlarmTime("11", "30", true, (flags & Pm) != 0), 690);
    EXPECT_EQ(flags, 0x80 | ClockState::DefaultFlags);

    // An entered 12 moves between midnight and noon.
    EXPECT_EQ(EntryToAlarmTime("12", "15", true, false), 15);
    EXPECT_EQ(EntryToAlarmTime("12", "15", true, true), 735);
}

} // namespace
