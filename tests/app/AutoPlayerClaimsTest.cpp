// The greedy player takes what the side activities hand out, through the screens' own claims: the
// login reward, the night-end summary, the finished day task, claimable achievements and the gift.
#include <gtest/gtest.h>

#include "activities/DayNightMgr.h"
#include "activities/GifMgr.h"
#include "activities/SideScreensFixture.h"
#include "activities/UIDayGet.h"
#include "activities/UILoginReward.h"
#include "app/AutoPlayer.h"
#include "player/MoneySource.h"
#include "ui/UIMain.h"

namespace wm::test {
namespace {

struct AutoPlayerClaimsTest : SideScreensFixture {
    AutoPlayerClaimsTest() {
        for (int des : {65, 66, 67}) tables.dailytasks.add_items()->set_des(des);
        for (auto& row : *tables.level.mutable_items()) {
            row.set_needlevel(2);
            row.set_dailyreward(300);
        }
        auto* ladder = tables.achieve.add_items();  // the video ladder
        ladder->set_parameter("1");
        auto* kinds = tables.achieve.add_items();  // build 1 kind of shop
        kinds->set_locking(1);
        kinds->set_parameter("1");
        kinds->set_diamonds(25);
        // The last gift was long ago: the gift waits from the start.
        PlayerPrefs::SetString(GifMgr::giftKey, "2026-12-23 09:00:00");
        WithHud();
        day = scene->CreateNode("DayNight")->AddComponent<DayNightMgr>();
        Frames(1);
        day->DayLoad();
        day->ResetTask(DayNightMgr::ReformTask);
        root->uiMain->UpdateUIGetSecond(10);
    }
    ~AutoPlayerClaimsTest() override {
        DayNightMgr::dayOrNight = -1;
        DayNightMgr::summaryPending = 0;
    }
    void Think() {
        player.Update(AutoPlayer::kThinkPeriod);
        Frames(1);
    }
    void Settle() {
        Seconds(2.2f);  // the reward notices close themselves
        Think();
    }

    AutoPlayer player;
    DayNightMgr* day = nullptr;
};

TEST_F(AutoPlayerClaimsTest, TakesTheGiftTheDayTaskAndAchievementsFromTheHud) {
    ASSERT_TRUE(GifMgr::Instance->canGetGift);
    Think();
    EXPECT_EQ(Money(MoneyType::Gold), 500) << "the gift";
    Settle();

    day->Get(DayNightMgr::ReformTask, 2);
    Think();
    EXPECT_EQ(Money(MoneyType::Gold), 500 + 3000) << "the day task";
    EXPECT_EQ(DayNightMgr::got, 1);
    Settle();

    data->SaveBuildingsBuild(0);
    data->SaveMoney(MoneyType::Gold, 0, MoneySource::Developer);  // the pass after a saved change marks it
    data->SaveMoney(MoneyType::Gold, 0, MoneySource::Developer);  // and the next one lights the marker
    ASSERT_TRUE(root->uiMain->achieveRed->activeSelf());
    Think();
    EXPECT_EQ(Money(MoneyType::Diamond), 25) << "the achievement";
    EXPECT_EQ(data->achieveList[1], 2);
}

TEST_F(AutoPlayerClaimsTest, ClaimsTheLoginRewardAndTheNightEndSummaryInsteadOfClosingThem) {
    root->Open(root->uiLoginReward);
    Think();
    EXPECT_EQ(UILoginReward::GetTimes(), 1);
    EXPECT_EQ(Money(MoneyType::Gold), 1000 + 500) << "day 1, then the gift once its notice is dismissed";
    Settle();

    day->Get(DayNightMgr::ReformTask, 2);
    DayNightMgr::got = 1;  // claimed by day, so the summary is what pays
    DayNightMgr::dayOrNight = 1;
    DayNightMgr::timeCount = day->nightTime;
    Frames(2);
    ASSERT_TRUE(IsOpen(root->uiDayGet.Get()));
    Think();
    EXPECT_FALSE(IsOpen(root->uiDayGet.Get()));
    EXPECT_EQ(Money(MoneyType::Gold), 500 + 1000 + 3000);
}

}  // namespace
}  // namespace wm::test
