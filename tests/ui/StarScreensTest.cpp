// The superstar and car-people offers as the main scene builds them: closing before a video
// grants nothing, one video takes the offer and its street event, two double the gold and count
// toward the day task, a third press does nothing, the tutorial's close grants the doubled gold
// and says so; the car-people price colour at the exact price, and the car it sends.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "activities/DayNightMgr.h"
#include "activities/UICarPeople.h"
#include "activities/UISuper.h"
#include "scene/StarScreens.h"
#include "ui/UIMain.h"

namespace wm::test {
namespace {

struct StarScreensTest : CoreLoopFixture {
    UIMain* hud = nullptr;
    StarScreensTest() {
        StarScreens::Build(*root);
        // The rows differ only in their description id, 170 to 190, so whichever row the offer
        // uses pays 120 seconds of income.
        for (int i = 0; i < 21; ++i) {
            auto* row = tables.superstar.add_items();
            row->set_openlevel(1);
            row->set_desc(170 + i);
            row->set_event(3);  // the superstar show
            row->set_addition("120");
        }
        Text(170 + 4, "A dance crew!");
        Text(248, "Free");
        hud = scene->CreateNode("hud")->AddComponent<UIMain>();
        hud->carPeopleBtn = scene->CreateNode("carPeopleBtn");
        root->uiMain = hud;
        // With the rows' 120 this gives 120 * 50 = 6000 gold, the base amount the tests expect.
        hud->getSecondNum = 50;
        UIMain::superId = 2;
        UIMain::superDesId = 4;
        scene->CreateNode("DayNightMgr")->AddComponent<DayNightMgr>();
        // Counters are static, so they are refilled with zeros here; TaskGold indexes this vector,
        // which must be sized first.
        DayNightMgr::getCount.assign(3, 0);
        PlanMgr::isSuperDancing = false;
    }
    // The flag is static too and would otherwise leave a running show to tests outside this
    // fixture.
    ~StarScreensTest() override { PlanMgr::isSuperDancing = false; }
    UISuper* star() const { return root->uiSuper.Get(); }
    std::int64_t TaskGold() const { return DayNightMgr::getCount[DayNightMgr::GoldTask]; }
    // Tapping only asks for the video; the reward waits for VideoEnds, where false means it was
    // closed early.
    void Watch(bool watched) {
        Tap("uiSuper/btnVideo");
        VideoEnds(watched);
    }
};

TEST_F(StarScreensTest, ClosingBeforeAVideoGrantsNothing) {
    root->Open(root->uiSuper);
    EXPECT_EQ(TextOf("uiSuper/superDes"), "A dance crew!");
    EXPECT_EQ(star()->super->sprite, "UI/superstar/4");
    EXPECT_EQ(star()->money, 6000) << "120 s of 50 gold a second";
    EXPECT_EQ(TextOf("uiSuper/goldChip/superBtn0"), "6.0K");
    EXPECT_EQ(TextOf("uiSuper/btnVideo/superBtn1"), "Free");
    Tap("uiSuper/btnTake");
    EXPECT_TRUE(IsOpen(star())) << "the plain button takes nothing before a video";
    // An early close must leave the count at 0, otherwise the close button below would grant the
    // offer.
    Watch(false);
    EXPECT_EQ(star()->watch, 0);
    Tap("uiSuper/btnClose");
    EXPECT_FALSE(IsOpen(star()));
    EXPECT_EQ(Money(Gold), 0);
    EXPECT_FALSE(PlanMgr::isSuperDancing);
    EXPECT_EQ(TaskGold(), 0);
}

TEST_F(StarScreensTest, TwoVideosDoubleTheGoldAndAThirdPressDoesNothing) {
    root->Open(root->uiSuper);
    Watch(true);
    EXPECT_EQ(star()->watch, 1);
    EXPECT_TRUE(Find("uiSuper/btnVideo/watched")->activeSelf());
    EXPECT_FALSE(Find("uiSuper/btnVideo/doubleObj")->activeSelf());
    EXPECT_EQ(TextOf("uiSuper/btnVideo/superBtn1"), "X2");
    Watch(true);
    EXPECT_EQ(star()->watch, 2);
    EXPECT_EQ(TextOf("uiSuper/goldChip/superBtn0"), "12.0K");
    // The count is taken after the two real videos, so the check holds however many requests came
    // before.
    const int videos = phone.Count("showReward");
    // A bare tap instead of Watch, because no video should be pending to end.
    Tap("uiSuper/btnVideo");
    EXPECT_EQ(phone.Count("showReward"), videos) << "no third video is asked for";
    EXPECT_EQ(star()->money, 12000);
    Tap("uiSuper/btnTake");
    EXPECT_FALSE(IsOpen(star()));
    EXPECT_EQ(Money(Gold), 12000);
    EXPECT_EQ(TaskGold(), 12000);
    EXPECT_TRUE(PlanMgr::isSuperDancing) << "event 3 starts the show";
    EXPECT_EQ(root->uiMoney->textTip->text(), "12.0K");
}

TEST_F(StarScreensTest, OneVideoTakesTheOfferWithItsEvent) {
    root->Open(root->uiSuper);
    Watch(true);
    // The same button that gave nothing at count 0 takes the single amount once a video was
    // watched.
    Tap("uiSuper/btnClose");
    EXPECT_EQ(Money(Gold), 6000);
    EXPECT_EQ(TaskGold(), 6000);
    EXPECT_TRUE(PlanMgr::isSuperDancing);
}

TEST_F(StarScreensTest, TheTutorialsCloseGrantsAndShowsTheDoubledGold) {
    root->Open(root->uiSuper);
    // Called directly with no video watched, so the 12000 comes from this path doubling the 6000
    // and not from the watch count.
    star()->GuideClose();
    EXPECT_FALSE(IsOpen(star()));
    EXPECT_EQ(Money(Gold), 12000);
    EXPECT_EQ(root->uiMoney->textTip->text(), "12.0K") << "the notice tells what was granted";
    EXPECT_EQ(TaskGold(), 0) << "the tutorial's gift is not the day's earnings";
    EXPECT_TRUE(PlanMgr::isSuperDancing);
}

TEST_F(StarScreensTest, TheCarPeoplePriceIsRedOnlyBelowTwentyDiamonds) {
    struct Case {
        int diamonds;
        glm::vec4 color;
    };
    // 19 and 20 sit on either side of the price, so a comparison that refused the exact amount
    // would fail the second case.
    for (const Case& c : {Case{19, UICarPeople::kShort}, Case{20, glm::vec4(1.0f)}}) {
        SetMoney(Diamond, c.diamonds);
        root->Open(root->uiCarPeople);
        EXPECT_EQ(TextOf("uiCarPeople/btnDiamond/pricePill/textDiamond"), "X20");
        EXPECT_EQ(Get<wm::Text>("uiCarPeople/btnDiamond/pricePill/textDiamond")->color, c.color) << c.diamonds;
        // Closed so that the second case opens the screen afresh with its new balance.
        root->Close(root->uiCarPeople.Get());
    }
}

TEST_F(StarScreensTest, TwentyDiamondsSendTheCarAndLeaveNone) {
    SetMoney(Diamond, 19);
    root->Open(root->uiCarPeople);
    Tap("uiCarPeople/btnDiamond");
    EXPECT_TRUE(IsOpen(root->uiCarPeople.Get())) << "19 diamonds do not pay";
    EXPECT_EQ(Money(Diamond), 19);
    // The screen is still open from the refused tap, so the second tap must judge the new balance
    // and not the one held at opening. 20 - 20 leaves 0.
    SetMoney(Diamond, 20);
    Tap("uiCarPeople/btnDiamond");
    EXPECT_FALSE(IsOpen(root->uiCarPeople.Get()));
    EXPECT_EQ(Money(Diamond), 0);
    EXPECT_TRUE(hud->isCarPeople) << "the button's cool-down restarts";
    EXPECT_FALSE(hud->carPeopleBtn->activeSelf());
}

TEST_F(StarScreensTest, ACarForAVideoOrARefusal) {
    root->Open(root->uiCarPeople);
    Tap("uiCarPeople/btnWatch");
    VideoEnds(true);
    EXPECT_FALSE(IsOpen(root->uiCarPeople.Get()));
    EXPECT_TRUE(hud->isCarPeople);
    // Cleared by hand, since the video above already set it and the last check would pass even if
    // refusing did nothing.
    hud->isCarPeople = false;
    root->Open(root->uiCarPeople);
    Tap("uiCarPeople/btnClose");
    EXPECT_FALSE(IsOpen(root->uiCarPeople.Get()));
    EXPECT_TRUE(hud->isCarPeople) << "refusing restarts the cool-down too";
}

}  // namespace
}  // namespace wm::test
