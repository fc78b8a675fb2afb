// Clock operations: leaving time, the midnight countdown and the new-day test, on the engine's
// local clock and the saved state.
#include <cstdlib>
#include <ctime>

#include "CoreFixture.h"
#include "core/EasyCode.h"
#include "engine/store/PlayerPrefs.h"

namespace wm::test {
namespace {

using EasyCodeClockTest = CoreFixture;

// At midnight exactly the countdown is a full day, 86400, not 0, and its text does not wrap to
// 00:00:00. At 12:30:15 the day is 45015 s old, which leaves 41385 s, or 11:29:45.
TEST_F(EasyCodeClockTest, SecondsUntilMidnight) {
    struct Case {
        const char* now;
        std::int32_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {"2026-07-04 23:59:59", 1, "00:00:01"},
        {"2026-07-04 00:00:00", 86400, "24:00:00"},
        {"2026-07-04 12:30:15", 41385, "11:29:45"},
        {"2026-07-04 00:00:01", 86399, "23:59:59"},
    };
    for (const auto& c : cases) {
        ClockAt(c.now);
        EXPECT_EQ(EasyCode::LocalTimeByTomorrow(), c.seconds) << c.now;
        EXPECT_EQ(EasyCode::LocalTimeByTomorrowData(), c.text) << c.now;
    }
}

TEST_F(EasyCodeClockTest, LeavingTimeIsSavedAsLocalTextAndReadBackThroughTheFrameLoop) {
    // With no leaving time saved the result is an empty text, not a zero duration.
    EXPECT_EQ(EasyCode::OnlineTimeString(), "");
    ClockAt("2026-07-04 09:00:00");
    EasyCode::OfflineTime();
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetString("OfflineTime"), "2026-07-04 09:00:00");
    // The half second is dropped, not rounded, so the text below says 2 s.
    Frames(150);  // 2.5 s of game time
    EXPECT_EQ(EasyCode::OnlineTimeString(), "00:00:02");
    // One day, 2 h, 2 min and 4 s after 09:00:00; whole days go in front of a dot, and only when
    // there are any.
    ClockAt("2026-07-05 11:02:04");
    EXPECT_EQ(EasyCode::OnlineTimeString(), "1.02:02:04");
    ClockAt("2026-07-04 08:58:59");  // moved backwards
    EXPECT_EQ(EasyCode::OnlineTimeString(), "-00:01:01");
}

// An empty value is treated as never saved, while text that cannot be read also logs a warning
// with the key and the value. The last one has the right form but names a day that February does
// not have.
TEST_F(EasyCodeClockTest, AnUnreadableLeavingTimeCountsAsMissing) {
    for (const char* stored : {"", "yesterday", "2026-02-30 10:00:00"}) {
        PlayerPrefs::SetString("OfflineTime", stored);
        EXPECT_EQ(EasyCode::OnlineTimeString(), "") << stored;
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, {"OfflineTime", "yesterday"}), 1) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Warning, {"OfflineTime", "2026-02-30"}), 1) << log.Dump();
}

TEST_F(EasyCodeClockTest, NewDayOnTheFirstStartOfACalendarDay) {
    struct Case {
        const char* last;  // saved "GameLastTimeLogin"; nullptr: never written
        const char* now;
        bool newDay;
    };
    const Case cases[] = {
        {nullptr, "2026-07-05 10:00:00", true},
        {"", "2026-07-05 10:00:00", true},
        {"2026-07-04 23:00:00", "2026-07-05 10:00:00", true},   // another day of the month
        {"2026-07-05 10:00:00", "2026-07-05 22:00:00", false},  // later the same day
        {"2026-07-05 10:00:00", "2026-07-05 10:00:00", false},
        {"2026-06-05 10:00:00", "2026-07-05 09:00:00", true},   // same day of the month, a month on
        {"2026-07-05 22:00:00", "2026-07-05 08:00:00", false},  // clock moved back within the day
        {"2026-08-05 10:00:00", "2026-07-05 10:00:00", false},  // clock moved back a month
        {"2026-07-06 09:00:00", "2026-07-05 10:00:00", false},  // clock moved back a day
        {"2026-07-06 00:00:01", "2026-07-05 23:59:59", false},  // back across midnight
        {"2026-07-04 23:59:59", "2026-07-05 00:00:00", true},   // forward across midnight
        {"garbage", "2026-07-05 10:00:00", true},
        // Out of the years a saved date can hold: read as no record, with a warning.
        {"10000-01-01 00:00:00", "2026-07-05 10:00:00", true},
        {"0001-01-01 00:00:00", "2026-07-05 10:00:00", true},
        {"2026-07-04 10:00:00 and more", "2026-07-05 10:00:00", true},
    };
    for (const auto& c : cases) {
        PlayerPrefs::DeleteAll();
        if (c.last) PlayerPrefs::SetString("GameLastTimeLogin", c.last);
        ClockAt(c.now);
        EXPECT_EQ(EasyCode::LoginSpacing(), c.newDay) << (c.last ? c.last : "none") << " -> " << c.now;
        const std::string recorded = PlayerPrefs::GetString("GameLastTimeLogin");
        EXPECT_EQ(recorded, c.newDay ? c.now : c.last) << "a new day records its start, another start nothing";
    }
    EXPECT_EQ(log.Count(LogLevel::Warning, {"GameLastTimeLogin", "garbage"}), 1) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Warning, {"GameLastTimeLogin", "10000-01-01"}), 1) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Warning, {"GameLastTimeLogin", "0001-01-01"}), 1) << log.Dump();
}

TEST_F(EasyCodeClockTest, MillisecondsSinceTheEpochOfALocalDateTime) {
    struct Case {
        const char* zone;
        DateTime local;
        std::int64_t milliseconds;
    };
    // In a POSIX zone string the sign is reversed: CET-1 is one hour ahead of UTC. So 01:00 there
    // on 1 January is 00:00 UTC, the same instant as the case above it. 02:00 on 1 July in summer
    // time is also 00:00 UTC, 181 days later.
    const Case cases[] = {
        {"UTC0", {1970, 1, 1, 0, 0, 1}, 1000},
        {"UTC0", {2026, 1, 1, 0, 0, 0}, 1767225600000},
        {"CET-1CEST,M3.5.0,M10.5.0/3", {2026, 1, 1, 1, 0, 0}, 1767225600000},
        // Summer time: two hours ahead of UTC, not the one hour of January 1970.
        {"CET-1CEST,M3.5.0,M10.5.0/3", {2026, 7, 1, 2, 0, 0}, 1782864000000},
    };
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string before = saved ? saved : "";
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        // Makes the C library take up the changed TZ before the conversion.
        tzset();
        EXPECT_EQ(EasyCode::GetMilliseconds(c.local), c.milliseconds) << c.zone << " " << c.local.month;
    }
    // An unset TZ and an empty one mean different things, so a variable that was not there is
    // removed, not set to "". Without this, later tests in the process would run in the last
    // case's zone.
    if (saved)
        setenv("TZ", before.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace wm::test
