// Local clock: text form, parsing of bad dates, manual and backwards time.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/LocalClock.h"

namespace wm {
namespace {

// Checks how LocalClock turns local-time texts into Unix seconds and back, and how a clock set by
// hand moves. Every test here runs under this fixture, which pins the process to Berlin time so
// that the expected values do not depend on the machine. The zone is state of the whole process:
// tzset makes the C library reread TZ, so it has to follow each change of the variable.
struct ClockTest : ::testing::Test {
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(ClockTest, TextRoundTripsInLocalTime) {
    // The leap day and the spring change are the hard ones: on 2026-03-29 Berlin jumps from 02:00
    // to 03:00, so 03:30 falls in the first hour of summer time.
    for (const char* text : {"2026-12-23 01:29:46", "2024-02-29 23:59:59", "2026-03-29 03:30:00", "1999-01-01 00:00:00"}) {
        auto t = LocalClock::Parse(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(LocalClock::Format(*t), text);
    }
    // Berlin is an hour ahead of UTC in winter.
    EXPECT_EQ(*LocalClock::Parse("2026-01-01 01:00:00"), 1767225600);
}

TEST_F(ClockTest, BadTextsDoNotParse) {
    // The last two texts fail on form alone: a time without seconds, and a date that mixes its
    // separators.
    for (const char* text : {"", "garbage", "2026-13-01 00:00:00", "2026-02-30 10:00:00", "2026-01-01 25:00:00",
                             "2026-01-01 10:61:00", "2026-01-01 10:00", "2026/01-01 10:00:00"}) {
        EXPECT_FALSE(LocalClock::Parse(text)) << text;
    }
    EXPECT_TRUE(LocalClock::Parse("2026/01/01 10:00:00"));
    EXPECT_TRUE(LocalClock::Parse("2026-01-01"));
}

TEST_F(ClockTest, SavedTextsReadOnlyInTheYearsTheyCanBeWrittenAndWithNothingAfter) {
    for (const char* text : {"2026-01-01 10:00:00x", "2026-01-01 10:00:00 ", "2026-01-01x", "10000-01-01 00:00:00",
                             "1969-12-31 23:59:59", "0001-01-01 00:00:00"}) {
        EXPECT_FALSE(LocalClock::Parse(text)) << text;
    }
    EXPECT_TRUE(LocalClock::Parse("9999-12-31 23:59:59"));
    // This is second 0 of Unix time in Berlin, so a result of zero must still count as parsed.
    EXPECT_TRUE(LocalClock::Parse("1970-01-01 01:00:00"));
}

TEST_F(ClockTest, TheExactFormTakesOnlyYYYYMMDDSpaceHHMMSS) {
    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"2026-01-02 03:04:05", true},   {"9998-12-31 23:59:59", true},  {"1970-01-01 01:00:00", true},
        {"9999-01-01 00:00:00", false},  {"1969-12-31 23:59:59", false}, {"2026-01-02 03:04:05 ", false},
        {" 2026-01-02 03:04:05", false}, {"2026-01-02 03:04:05x", false}, {"2026/01/02 03:04:05", false},
        {"2026-01-02T03:04:05", false},  {"2026-01-02", false},           {"2026-1-02 03:04:05", false},
        {"2026-01-02 03:04:60", false},  {"2026-02-30 03:04:05", false},  {"+026-01-02 03:04:05", false},
        {"2026-01-02 03:04:0\n", false}, {"", false},
    };
    // Both year bounds are inclusive: with 1970 to 9998, the last second of 9998 parses and the
    // first of 9999 does not.
    for (const Case& c : cases) EXPECT_EQ(LocalClock::ParseExact(c.text, 1970, 9998).has_value(), c.ok) << c.text;
    const auto t = LocalClock::ParseExact("2026-12-23 01:29:46");
    ASSERT_TRUE(t);
    EXPECT_EQ(LocalClock::Format(*t), "2026-12-23 01:29:46");
}

TEST_F(ClockTest, ManualClockMovesOnlyWhenTold) {
    LocalClock clock;
    ASSERT_TRUE(clock.SetText("2026-06-01 12:00:00"));
    clock.Advance(90);
    EXPECT_EQ(clock.NowText(), "2026-06-01 12:01:30");
    ASSERT_TRUE(clock.SetText("2026-05-31 23:00:00"));  // moved backwards by hand
    EXPECT_EQ(clock.NowLocal().day, 31);
    EXPECT_EQ(clock.NowLocal().dayOfWeek, 0);  // a Sunday
    // A text that does not parse leaves the time as it was.
    EXPECT_FALSE(clock.SetText("not a date"));
    EXPECT_EQ(clock.NowText(), "2026-05-31 23:00:00");
}

}  // namespace
}  // namespace wm
