// The level-up rule: thresholds, several levels at once, the top level, progress, role grants.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"

namespace wm::test {
namespace {

using LevelUpTest = PlayerFixture;

struct ExpCase {
    std::string name;
    int level, exp, gain;
    int wantLevel, wantExp;
    // The levels gained, in order, but without the top level: going from 2 to 4 in a five-row
    // table lists only 3.
    std::vector<int> wantListed;
};

// Each level costs the value in its own row and the rest carries over. From level 0 with 5 points,
// a gain of 40 makes 45; minus 10 and minus 20 leaves 15 at level 2. The last row is the top
// level, where the rest is dropped.
TEST_F(LevelUpTest, ExperienceRaisesTheLevelAsOftenAsItSuffices) {
    Levels({10, 20, 30, 40, 50});
    const std::vector<ExpCase> cases = {
        {"one short", 0, 0, 9, 0, 9, {}},
        {"exactly the threshold", 0, 0, 10, 1, 0, {1}},
        {"two levels at once", 0, 5, 40, 2, 15, {1, 2}},
        {"three levels at once", 0, 0, 65, 3, 5, {1, 2, 3}},
        {"reaching the top level", 2, 0, 75, 4, 0, {3}},
        {"far past the top level", 0, 0, 100000, 4, 0, {1, 2, 3}},
        {"at the top level nothing counts", 4, 0, 500, 4, 0, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting state goes in through the save, so each case gets a new GameData with an
        // empty level-up list.
        PlayerPrefs::SetInt("levelKey", c.level);
        PlayerPrefs::SetInt("expKey", c.exp);
        GameData& d = Restart();
        d.GetExp(c.gain);
        EXPECT_EQ(d.level, c.wantLevel);
        EXPECT_EQ(d.exp, c.wantExp);
        EXPECT_EQ(d.listLevelUp, c.wantListed);
        if (c.level != 4) {
            EXPECT_EQ(PlayerPrefs::GetInt("levelKey"), c.wantLevel);
            EXPECT_EQ(PlayerPrefs::GetInt("expKey"), c.wantExp);
        }
    }
}

TEST_F(LevelUpTest, AThreeRowTableStopsAtLevelTwo) {
    Levels({10, 20, 30});
    GameData& d = Start();
    // 35 minus 10 minus 20 would leave 5, but level 2 is the last row, so the experience becomes 0
    // and level 2 is not listed.
    d.GetExp(35);
    EXPECT_EQ(d.level, 2);
    EXPECT_EQ(d.exp, 0);
    EXPECT_EQ(d.listLevelUp, (std::vector<int>{1}));
    d.GetExp(1000);
    EXPECT_EQ(d.level, 2);
    EXPECT_EQ(d.exp, 0);
    EXPECT_EQ(d.listLevelUp, (std::vector<int>{1}));
}

TEST_F(LevelUpTest, ProgressAndItsText) {
    Levels({10, 20, 30, 40});
    GameData& d = Start();
    struct Case {
        int level, exp;
        float progress;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 5, 0.5f, "5/10"},
        {1, 0, 0.0f, "0/20"},
        {2, 29, 29.0f / 30.0f, "29/30"},
        {3, 0, 0.0f, "0/40"},  // the top level
        {4, 0, 1.0f, "--/--"}, // past the table
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The fields are set directly because GetExp stops at the last row and could not reach
        // level 4 with four rows.
        d.level = c.level;
        d.exp = c.exp;
        EXPECT_EQ(d.GetExpProgress(), c.progress);
        EXPECT_EQ(d.GetExpPorgressString(), c.text);
    }
    d.level = 1;
    // The level is the row index: level 1 needs row 1, which is 20, and the next need is row 2,
    // which is 30.
    EXPECT_EQ(d.GetThisNeedExp(), 20);
    EXPECT_EQ(d.GetNextNeedExp(), 30);
}

TEST_F(LevelUpTest, ALevelThatNeedsNothingShowsAFullBar) {
    // A need of 0 cannot serve as a divisor, so the bar is expected to be full instead.
    Levels({10, 0});
    GameData& d = Start();
    d.level = 1;
    EXPECT_EQ(d.GetExpProgress(), 1.0f);
}

TEST_F(LevelUpTest, EachLevelGainedGrantsItsRoleOnce) {
    Levels({10, 10, 10, 10, 10});
    const int roleOf[] = {0, 2, 2, 4, 1};
    // Row i holds the role granted on reaching level i, so the first gain of 10 reaches level 1
    // and grants role 2.
    for (int i = 0; i < 5; ++i) tables.level.mutable_items(i)->set_openguestproperty(roleOf[i]);
    GameData& d = Start();
    d.GetExp(10);
    EXPECT_EQ(d.roles, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PlayerPrefs::GetInt("Role2"), 1);
    d.GetExp(20);  // level 2 grants 2 again, level 3 grants 4
    EXPECT_EQ(d.roles, (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(PlayerPrefs::GetInt("Role4"), 1);
    // The list is rebuilt from the saved role keys, and the repeated grant of role 2 leaves no
    // duplicate there either.
    EXPECT_EQ(Restart().roles, (std::vector<int>{0, 1, 2, 4}));
}

}  // namespace
}  // namespace wm::test
