// GameData start-up: defaults of a fresh store, the key behind every loaded value, bad money
// texts, and the once-a-day reset of the watch counters.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

using GameDataStartTest = PlayerFixture;

// A loaded value: its key, the value a fresh store gives, a value to store under the key and
// what the field then reads.
struct KeyCase {
    std::string key;
    // The type held here decides whether the value is stored with SetInt or SetString, and it must
    // match how the key is read: a money key stored as an integer reads as 0.
    std::variant<std::int32_t, std::string> stored;
    std::int64_t freshValue;
    std::int64_t storedValue;
    // Each field is widened to 64 bits so that numbers, flags and list lookups can share one
    // comparison; lists answer with how often the entry occurs, so a role loaded twice would read
    // 2.
    std::function<std::int64_t(const GameData&)> field;
};

// Both tests below walk this one list, so a new key added here is checked for its default and for
// its loading.
const std::vector<KeyCase>& Catalogue() {
    // Most stored values differ from the fresh one so that a key that is not read shows up. openHP
    // defaults to 1 and is therefore stored as 0. firstCost is stored as 2 but read through a
    // flag, which gives 1. Achieve0 and Achieve99 are the two ends of a list of 100.
    static const std::vector<KeyCase> cases = {
        {"Gold", std::string("1234"), 0, 1234, [](auto& d) { return d.money[Gold]; }},
        {"Smile", std::string("56"), 0, 56, [](auto& d) { return d.money[Smile]; }},
        {"Diamond", std::string("9223372036854775807"), 0, INT64_MAX, [](auto& d) { return d.money[Diamond]; }},
        {"GoldReally", std::string("5000"), 0, 5000, [](auto& d) { return d.moneyReally[Gold]; }},
        {"SmileReally", std::string("70"), 0, 70, [](auto& d) { return d.moneyReally[Smile]; }},
        {"DiamondReally", std::string("80"), 0, 80, [](auto& d) { return d.moneyReally[Diamond]; }},
        {"levelKey", 7, 0, 7, [](auto& d) { return d.level; }},
        {"expKey", 33, 0, 33, [](auto& d) { return d.exp; }},
        {"thiefNum", 4, 0, 4, [](auto& d) { return d.thiefNum; }},
        {"buildinguuid", 12, 0, 12, [](auto& d) { return d.uuid; }},
        {"haveGround", 5, 0, 5, [](auto& d) { return d.haveGround; }},
        {"saleDay", 3, 0, 3, [](auto& d) { return d.saleDay; }},
        {"openLevel", 1, 0, 1, [](auto& d) { return d.openLevel; }},
        {"openHP", 0, 1, 0, [](auto& d) { return d.openHP; }},
        {"BuyTimePackage", 1, 0, 1, [](auto& d) { return std::int64_t(d.buyTimePackage); }},
        {"roleType", 2, 0, 2, [](auto& d) { return d.roleType; }},
        {"CurScenes", 3, 0, 3, [](auto& d) { return d.curScene; }},
        // A start on a new day counts itself.
        {"LoginDays", 9, 1, 10, [](auto& d) { return d.logindays; }},
        {"firstCost", 2, 0, 1, [](auto& d) { return std::int64_t(d.buyDouble); }},
        {"Role5", 1, 0, 1, [](auto& d) { return std::int64_t(std::count(d.roles.begin(), d.roles.end(), 5)); }},
        {"Role29", 1, 0, 1, [](auto& d) { return std::int64_t(std::count(d.roles.begin(), d.roles.end(), 29)); }},
        {"Achieve0", 2, 0, 2, [](auto& d) { return d.achieveList.at(0); }},
        {"Achieve99", 1, 0, 1, [](auto& d) { return d.achieveList.at(99); }},
        {"BuildingsBuild3", 1, 0, 1,
         [](auto& d) { return std::int64_t(std::count(d.buildingsBuild.begin(), d.buildingsBuild.end(), 3)); }},
    };
    return cases;
}

TEST_F(GameDataStartTest, AFreshStoreGivesTheDefaultOfEveryKey) {
    GameData& d = Start();
    for (auto& c : Catalogue()) {
        SCOPED_TRACE(c.key);
        // The default of LoginDays is 1 and not 0, because the first start is itself a new day.
        EXPECT_EQ(c.field(d), c.freshValue);
    }
    EXPECT_EQ(d.roles, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(d.achieveList, std::vector<std::int32_t>(100, 0));
    EXPECT_TRUE(d.buildingsBuild.empty());
    EXPECT_TRUE(d.listLevelUp.empty());
    EXPECT_TRUE(d.loginSpace);
    EXPECT_EQ(d.watchTimes, 0);
    EXPECT_EQ(d.watchGetCount, 0);
    // The countdown begins full, at saveTimeMax, so the first periodic save comes a whole period
    // after the start.
    EXPECT_EQ(d.saveTime, 1.0f);
    EXPECT_EQ(d.saveTimeMax, 1.0f);
    // What the first start writes: the two starting roles and the new day.
    EXPECT_EQ(PlayerPrefs::GetInt("Role0"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Role1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LoginDays"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("GameLastTimeLogin"), "2026-12-23 10:00:00");
}

TEST_F(GameDataStartTest, EveryValueIsLoadedFromItsOwnKey) {
    // All keys are stored before a single restart, so the values are loaded side by side and not
    // one at a time. No last login is stored, so the start counts as a new day and 9 login days
    // become 10.
    for (auto& c : Catalogue()) {
        if (auto* i = std::get_if<std::int32_t>(&c.stored)) PlayerPrefs::SetInt(c.key, *i);
        else PlayerPrefs::SetString(c.key, std::get<std::string>(c.stored));
    }
    GameData& d = Restart();
    for (auto& c : Catalogue()) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.field(d), c.storedValue);
    }
}

TEST_F(GameDataStartTest, AMoneyTextThatIsNotANumberReadsAsZeroWithAWarning) {
    // The whole text has to be a number that fits: \"12x\" is not cut to 12, a leading blank is
    // not skipped, and 20 digits exceed the 64-bit range. \"-5\" is a number but is refused too,
    // as a balance is not negative.
    const std::vector<std::string> bad = {"abc", "", "12x", " 12", "1e5", "3.5", "99999999999999999999", "-5"};
    for (auto& text : bad) {
        SCOPED_TRACE("\"" + text + "\"");
        PlayerPrefs::SetString("Gold", text);
        PlayerPrefs::SetString("SmileReally", "77");
        LogCapture log;
        GameData& d = Restart();
        EXPECT_EQ(d.money[Gold], 0);
        EXPECT_EQ(d.moneyReally[Smile], 77);  // the rest of the start goes on
        // The key is searched for with its quotes, so a warning about GoldReally would not be
        // counted.
        EXPECT_EQ(log.Count(LogLevel::Warning, {"\"Gold\""}), 1) << log.Dump();
    }
}

TEST_F(GameDataStartTest, ADeletedPlotCountIsCountedAgainFromTheOwnedPlots) {
    struct Case {
        int owned;    // plots 0 .. owned - 1 are owned
        bool offer;   // the next one is on offer
        int count;    // haveGround after the start
    };
    // The count is one less than the number of open plots, owned or on offer: 5 owned and 1
    // offered give 5, and 30 owned with none on offer give 29. With just the first plot on offer
    // the count is 0, which is what a new player has.
    const Case cases[] = {{5, true, 5}, {30, false, 29}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owned) + " owned");
        // Without the wipe, the plots of one case and the count written by its restart would carry
        // over into the next.
        PlayerPrefs::DeleteAll();
        for (int n = 0; n < c.owned; ++n) PlayerPrefs::SetInt("groundKey" + std::to_string(n) + "groundState", 2);
        if (c.offer) PlayerPrefs::SetInt("groundKey" + std::to_string(c.owned) + "groundState", 1);
        LogCapture log;
        GameData& d = Restart();
        EXPECT_EQ(d.haveGround, c.count);
        // The recount is stored when plots are owned. In the last case there was nothing to
        // restore, so the key stays absent, shown by -1, and no warning is logged.
        EXPECT_EQ(PlayerPrefs::GetInt("haveGround", -1), c.owned > 0 ? c.count : -1);
        EXPECT_EQ(log.Count(LogLevel::Warning, {"haveGround"}), c.owned > 0 ? 1 : 0) << log.Dump();
    }
    // A count that is there is the player's own and stays.
    PlayerPrefs::SetInt("haveGround", 7);
    // The store still holds the last case, with no owned plot, so a recount would give 0; reading
    // 7 proves that a count which is present wins.
    EXPECT_EQ(Restart().haveGround, 7);
}

TEST_F(GameDataStartTest, AMoneyKeyOfAnotherTypeReadsAsZero) {
    PlayerPrefs::SetInt("Diamond", 50);
    LogCapture log;
    GameData& d = Restart();
    // The stored 50 is not converted from integer to text, so the balance is 0 and not 50.
    EXPECT_EQ(d.money[Diamond], 0);
    EXPECT_GE(log.Count(LogLevel::Warning), 1);
}

// newDay is true when now falls on a later calendar date than lastStart; the hours between them do
// not matter.
struct DayCase {
    std::string name;
    std::string lastStart;  // the start that opened the last day
    std::string now;
    bool newDay;
};

TEST_F(GameDataStartTest, TheWatchCountersResetOnTheFirstStartOfADay) {
    // The second case is a new day after 11 hours, while the first stays on the same day after 12.
    // The third has the same day number in another month, so comparing that number alone would
    // miss it. In the last two the stored date lies ahead of the clock, and a test for a merely
    // different date would reset the counters.
    const std::vector<DayCase> cases = {
        {"later the same day", "2026-12-23 10:00:00", "2026-12-23 22:00:00", false},
        {"the next morning", "2026-12-22 23:00:00", "2026-12-23 10:00:00", true},
        {"a month later on the same date", "2026-11-23 10:00:00", "2026-12-23 11:00:00", true},
        // Setting the clock back must not hand out the day's rewards and video counters again.
        {"the clock moved back a day", "2026-12-24 10:00:00", "2026-12-23 10:00:00", false},
        {"the clock moved back a year", "2027-12-23 10:00:00", "2026-12-23 10:00:00", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetString("GameLastTimeLogin", c.lastStart);
        PlayerPrefs::SetInt("LoginDays", 4);
        PlayerPrefs::SetInt("watchVideoTimes", 6);
        PlayerPrefs::SetInt("watchGetCount", 2);
        // The clock is set before the restart because the day is compared during start-up.
        engine.clock.SetText(c.now);
        GameData& d = Restart();
        EXPECT_EQ(d.loginSpace, c.newDay);
        // A new day adds one to the 4 stored login days and clears both watch counters; otherwise
        // all three keep their stored values.
        EXPECT_EQ(d.logindays, c.newDay ? 5 : 4);
        EXPECT_EQ(d.watchTimes, c.newDay ? 0 : 6);
        EXPECT_EQ(d.watchGetCount, c.newDay ? 0 : 2);
        // The store must agree with memory after the start, so that a second start on the same day
        // does not bring back the old counters.
        EXPECT_EQ(PlayerPrefs::GetInt("LoginDays"), d.logindays);
        EXPECT_EQ(PlayerPrefs::GetInt("watchVideoTimes"), d.watchTimes);
        EXPECT_EQ(PlayerPrefs::GetInt("watchGetCount"), d.watchGetCount);
    }
}

}  // namespace
}  // namespace wm::test
