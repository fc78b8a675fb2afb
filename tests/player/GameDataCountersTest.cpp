// GameData saved counters and flags: each writes its key at once and loads back after a restart.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

using GameDataCountersTest = PlayerFixture;

// One row per saved value. change runs once on the live data, after which the stored key and the
// field must both equal want; field is then applied again to the data loaded after the restart.
struct WriteCase {
    std::string key;
    std::function<void(GameData&)> change;
    std::int32_t want;
    std::function<std::int32_t(const GameData&)> field;
};

TEST_F(GameDataCountersTest, EachChangeIsWrittenAtOnceAndLoadsBack) {
    // Rows that make the same call twice tell counters from sets: two calls to SaveGroundNum give
    // 2, while saving role 7 twice must leave a single entry, which is why field counts the
    // matches in the list.
    const std::vector<WriteCase> cases = {
        {"haveGround", [](auto& d) { d.SaveGroundNum(); d.SaveGroundNum(); }, 2, [](auto& d) { return d.haveGround; }},
        {"buildinguuid", [](auto& d) { d.Saveuuid(); }, 1, [](auto& d) { return d.uuid; }},
        {"saleDay", [](auto& d) { d.SaveSaleDay(); }, 1, [](auto& d) { return d.saleDay; }},
        {"thiefNum", [](auto& d) { d.SaveThiefNum(); }, 1, [](auto& d) { return d.thiefNum; }},
        {"openLevel", [](auto& d) { d.SaveOpenLevel(1); }, 1, [](auto& d) { return d.openLevel; }},
        {"openHP", [](auto& d) { d.SaveOpenHP(0); }, 0, [](auto& d) { return d.openHP; }},
        {"CurScenes", [](auto& d) { d.ChangeScene(4); }, 4, [](auto& d) { return d.curScene; }},
        {"Achieve42", [](auto& d) { d.SaveAchieve(42, 2); }, 2, [](auto& d) { return d.achieveList.at(42); }},
        {"Role7", [](auto& d) { d.SaveRole(7); d.SaveRole(7); }, 1,
         [](auto& d) { return std::int32_t(std::count(d.roles.begin(), d.roles.end(), 7)); }},
        {"BuildingsBuild2", [](auto& d) { d.SaveBuildingsBuild(2); d.SaveBuildingsBuild(2); }, 1,
         [](auto& d) { return std::int32_t(std::count(d.buildingsBuild.begin(), d.buildingsBuild.end(), 2)); }},
    };
    GameData& d = Start();
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.change(d);
        // The default of -99 sets a missing key apart from a saved 0, which matters for openHP,
        // where 0 is the expected value.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -99), c.want);
        EXPECT_EQ(c.field(d), c.want);
    }
    GameData& again = Restart();
    // Checked in a second loop after all changes, so a row whose key overwrote another row's value
    // would show up here.
    for (auto& c : cases) {
        SCOPED_TRACE(c.key + " after the restart");
        EXPECT_EQ(c.field(again), c.want);
    }
    EXPECT_EQ(again.GetRole(7), 1);
    // Role 8 was not saved, so this shows that GetRole answers for the role asked about and not
    // just 1.
    EXPECT_EQ(again.GetRole(8), 0);
    EXPECT_EQ(again.GetAchieve(42), 2);
    EXPECT_EQ(again.GetBuildingsBuild(2), 1);
}

TEST_F(GameDataCountersTest, WatchCountersAreWrittenUnderTheirKeys) {
    GameData& d = Start();
    // 16 comes last on purpose: it is the value left in the store, and so the one expected after
    // the restart.
    for (int watched : {1, 5, 10, 15, 16}) {
        d.watchTimes = watched;
        d.SaveWatchTimes();
        EXPECT_EQ(PlayerPrefs::GetInt("watchVideoTimes"), watched);
    }
    d.watchGetCount = 3;
    d.SaveWatchGetCount();
    EXPECT_EQ(PlayerPrefs::GetInt("watchGetCount"), 3);
    // Later the same day the counts come back instead of being reset.
    engine.clock.SetText("2026-12-23 18:00:00");
    GameData& again = Restart();
    EXPECT_EQ(again.watchTimes, 16);
    EXPECT_EQ(again.watchGetCount, 3);
}

TEST_F(GameDataCountersTest, AnAchievementOutsideTheListIsRefused) {
    GameData& d = Start();
    LogCapture log;
    // The list holds 100 entries, 0 to 99, so 100 and -1 are the nearest indexes outside it. Both
    // must leave the store and the list size as they were.
    d.SaveAchieve(100, 1);
    d.SaveAchieve(-1, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"SaveAchieve"}), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("Achieve100"));
    EXPECT_EQ(d.achieveList.size(), 100u);
}

TEST_F(GameDataCountersTest, UpdateVersionBringsTheTierBackIntoTheTable) {
    GuestTiers({1, 1, 2, 2, 3});
    struct Case {
        std::int32_t saved, want;
    };
    // Five tiers make 4 the highest valid index. Saved values 7 and 5 come down to 4, while 4 and
    // 2 are in range and stay.
    for (Case c : {Case{7, 4}, Case{5, 4}, Case{4, 4}, Case{2, 2}}) {
        SCOPED_TRACE(c.saved);
        // The value goes into the store before Restart, because roleType is read from there on
        // loading.
        PlayerPrefs::SetInt("roleType", c.saved);
        GameData& d = Restart();
        d.UpdateVersion();
        EXPECT_EQ(d.roleType, c.want);
        // The corrected tier has to be written back too, or the next start would load the old
        // number again.
        EXPECT_EQ(PlayerPrefs::GetInt("roleType"), c.want);
    }
}

}  // namespace
}  // namespace wm::test
