// Feature locks against LEVELOPEN row 0 and the tip shown on a locked button.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/store/LogCapture.h"
#include "locale/LanguageMgr.h"

namespace wm::test {
namespace {

// Adds a language manager and a filled lock row to the player fixture. The base constructor has
// already published the tables, so rows added here are what GameData reads.
struct LockTest : PlayerFixture {
    LanguageMgr language;

    LockTest() {
        // The eleven lock values follow the order of the lock ids 0 to 10. They all differ, so a
        // lock that reads the wrong column fails.
        auto& row = Open0();
        row.set_saleopen(2);
        row.set_goldopen(3);
        row.set_allsaleopen(5);
        row.set_fameopen(6);
        row.set_thiefopen(7);
        row.set_hpopen(8);
        row.set_luckrandomopen(9);
        row.set_rolered(10);
        row.set_intervedio(11);
        row.set_levelnotification(12);
        row.set_timepackage(13);
        row.set_dailybouns(40);  // not a lock
        // The tip is row 169, so at least 170 rows must exist before Tip can change it.
        for (int i = 0; i < 170; ++i) tables.language.add_items()->set_string_en("text " + std::to_string(i));
        LanguageMgr::Instance = &language;
    }
    // The manager is a member of this fixture, so the global pointer is cleared before the object
    // goes away.
    ~LockTest() override { LanguageMgr::Instance = nullptr; }
    void Tip(const std::string& text) { tables.language.mutable_items(169)->set_string_en(text); }
};

TEST_F(LockTest, AFeatureOpensWhenTheShownLevelReachesItsValue) {
    GameData& d = Start();
    const int opensAt[] = {2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};  // shown levels, as in the fixture
    for (int id = 0; id <= 10; ++id) {
        int opens = opensAt[id];
        SCOPED_TRACE(id);
        // The shown level is the stored level plus one. For a value of 2, stored level 0 shows 1
        // and is locked; stored level 1 shows 2 and is open.
        d.level = opens - 2;  // shown one below
        EXPECT_TRUE(d.Lock(id));
        d.level = opens - 1;  // shown at the value
        EXPECT_FALSE(d.Lock(id));
        d.level = opens + 5;
        EXPECT_FALSE(d.Lock(id));
    }
}

TEST_F(LockTest, AllSaleOpensAtShownLevelFive) {
    GameData& d = Start();
    d.level = 3;
    EXPECT_TRUE(d.Lock(2));
    d.level = 4;
    EXPECT_FALSE(d.Lock(2));
}

TEST_F(LockTest, AnyOtherIdIsNeverLocked) {
    GameData& d = Start();
    for (int id : {-1, 11, 12, 100}) EXPECT_FALSE(d.Lock(id)) << id;
}

TEST_F(LockTest, TheTipPutsTheLevelBeforeTheTextAndDropsTheMarks) {
    GameData& d = Start();
    struct Case {
        std::string text;
        int id;
        std::string want;
    };
    // The text is split at the underscores and the level goes in front of the first two pieces.
    // "Level _ first_ignored" gives "Level " and " first", hence the double space, and the third
    // piece is dropped. An id without a lock shows level 0.
    const std::vector<Case> cases = {
        {"_ to unlock", 2, "5 to unlock"},
        {"Lv._ unlocks it", 4, "7Lv. unlocks it"},
        {"Level _ first_ignored", 10, "13Level  first"},
        {"_", 0, "2"},
        {"_级解锁", 3, "6级解锁"},
        {"_ unknown", 11, "0 unknown"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        Tip(c.text);
        EXPECT_EQ(d.LockString(c.id), c.want);
    }
}

TEST_F(LockTest, ATipWithoutAMarkStillShowsTheLevel) {
    GameData& d = Start();
    Tip("Locked");
    LogCapture log;
    // Id 5 opens at 8. Without an underscore the whole text follows the level, and the warning
    // names the table row.
    EXPECT_EQ(d.LockString(5), "8Locked");
    EXPECT_EQ(log.Count(LogLevel::Warning, {"169"}), 1);
}

}  // namespace
}  // namespace wm::test
