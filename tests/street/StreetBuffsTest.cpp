// The earning multiplier and the lucky wheel's timed buffs, with their saved texts, through the
// frame loop.
#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "street/StreetEventsFixture.h"

namespace wm::test {
namespace {

// The tick restarts at 1.5 s once it has reached 0, so at 60 frames a second each tick takes 90
// or 91 frames: over 300 s the end comes up to a few seconds after the buff's time ran out.
constexpr float kTickDrift = 5.0f;

class StreetBuffsTest : public StreetEventsFixture {};

TEST_F(StreetBuffsTest, ShownMultiplierAddsTheAllShopDoubleThePackAndTheTimePackage) {
    struct Case {
        bool allDouble, buyDouble;
        float timePackage, shown;
    };
    for (Case c : {Case{false, false, 0.0f, 1.0f}, Case{true, false, 0.0f, 2.0f}, Case{false, true, 0.0f, 2.0f},
                   Case{false, false, 1.0f, 1.2f}, Case{true, true, 1.0f, 3.2f}, Case{false, false, 0.5f, 1.0f}}) {
        PlanMgr::allDouble = c.allDouble;
        player->buyDouble = c.buyDouble;
        player->buyTimePackage = c.timePackage;
        EXPECT_FLOAT_EQ(street->GetEarning(), c.shown) << c.allDouble << c.buyDouble << c.timePackage;
    }
    PlanMgr::allDouble = false;
}

TEST_F(StreetBuffsTest, EachBuffEndsAtTheFirstTickAfterItsThreeHundredSeconds) {
    street->AddBuff(0.5f);
    EXPECT_FLOAT_EQ(street->earning, 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("buffTime"), "300_");
    EXPECT_EQ(PlayerPrefs::GetString("buffEarning"), "0.5_");
    Seconds(100.0f);
    street->AddBuff(1.0f);
    EXPECT_FLOAT_EQ(street->earning, 2.5f);

    const float first = SecondsUntil([&] { return street->buff.size() == 1; }, 400.0f);
    EXPECT_GE(100.0f + first, 300.0f);
    EXPECT_LE(100.0f + first, 301.5f + kTickDrift);
    EXPECT_FLOAT_EQ(street->earning, 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("buffEarning"), "1_");

    const float second = SecondsUntil([&] { return street->buff.empty(); }, 400.0f);
    EXPECT_GE(100.0f + first + second, 400.0f);
    EXPECT_LE(100.0f + first + second, 401.5f + kTickDrift);
    EXPECT_FLOAT_EQ(street->earning, 1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("buffTime"), "");
}

TEST_F(StreetBuffsTest, SavedTextListsEachValueFollowedByAnUnderscore) {
    street->buffTime = {298.5f, 150.0f};
    street->buff = {0.5f, 1.0f};
    street->SaveBuff();
    EXPECT_EQ(PlayerPrefs::GetString("buffTime"), "298.5_150_");
    EXPECT_EQ(PlayerPrefs::GetString("buffEarning"), "0.5_1_");
}

TEST_F(StreetBuffsTest, SavedBuffsReloadAcrossARestartAndAddToTheBase) {
    struct Case {
        const char* times;
        const char* sizes;
        std::vector<float> expectTimes, expectSizes;
        float earning;
    };
    const Case cases[] = {
        {"298.5_", "0.5_", {298.5f}, {0.5f}, 1.5f},
        {"10_200_", "1_0.5_", {10.0f, 200.0f}, {1.0f, 0.5f}, 2.5f},
        {"", "1_", {}, {}, 1.0f},                       // no time text: nothing changes
        {"10_20_", "1_", {10.0f}, {1.0f}, 2.0f},        // only whole pairs are trusted
        {"5000_", "1_", {300.0f}, {1.0f}, 2.0f},        // no buff has more than 300 s left
        {"abc_", "1_", {}, {}, 1.0f},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("buffTime", c.times);
        PlayerPrefs::SetString("buffEarning", c.sizes);
        StartStreet();
        EXPECT_EQ(street->buffTime, c.expectTimes) << c.times;
        EXPECT_EQ(street->buff, c.expectSizes) << c.sizes;
        EXPECT_FLOAT_EQ(street->earning, c.earning) << c.times;
    }
}

TEST_F(StreetBuffsTest, BuffsCountDownOnlyWhileTheGameRuns) {
    street->AddBuff(1.0f);
    Seconds(30.0f);
    engine.Pause(true);  // leaving the app saves what is left
    ClockAt("2031-01-01 00:00:00");  // time away does not consume them
    engine.Pause(false);
    StartStreet();
    ASSERT_EQ(street->buffTime.size(), 1u);
    EXPECT_NEAR(street->buffTime[0], 270.0f, 1.6f);
}

}  // namespace
}  // namespace wm::test
