// The level-up screen: sums of the awards, the buttons of the first level-up, the new or next
// role, taking, doubling by video, and the queue the player state fills.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "ui/FlowAnimation.h"
#include "ui/UIGetBuilding.h"
#include "ui/UILevelUp.h"

namespace wm::test {
namespace {

// Tests reach the screen in two ways: through Init with a first and last level and an action, or
// through the player's queue and UpdateOpenLevelUp. Levels passed to Init count from 0, while the
// labels count from 1, so Init(0, 1) reads lv.1 to lv.2.
struct LevelUpScreenTest : CoreLoopFixture {
    UILevelUp* levelUp() const { return root->uiLevelUp.Get(); }
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
};

// The single button replaces both the plain and the doubling button. Taking the award this way
// pays the plain 10 diamonds and asks the phone for one "showInter"; the doubled path further down
// asks for none.
TEST_F(LevelUpScreenTest, TheFirstLevelUpHasOnlyTheSingleTakeButton) {
    levelUp()->Init(0, 1, nullptr);
    EXPECT_TRUE(Shown("uiLevelUp/btnGetLevel2"));
    EXPECT_FALSE(Shown("uiLevelUp/btnGet"));
    EXPECT_FALSE(Shown("uiLevelUp/btnDouble"));
    EXPECT_EQ(TextOf("uiLevelUp/textLevel1"), "lv.1");
    EXPECT_EQ(TextOf("uiLevelUp/textLevel2"), "lv.2");
    EXPECT_EQ(TextOf("uiLevelUp/getDiamond"), "Diamonds : 10");
    Tap("uiLevelUp/btnGetLevel2");
    EXPECT_FALSE(IsOpen(levelUp()));
    EXPECT_EQ(Money(MoneyType::Diamond), 10);
    EXPECT_EQ(root->uiMoney2->textTip->text(), "10");
    EXPECT_EQ(phone.Count("showInter"), 1);
}

TEST_F(LevelUpScreenTest, ThreeLevelsAtOnceSumTheirAwardsAndAVideoDoublesThem) {
    // Each entry is a level reached, counted from 0. The screen therefore starts one below the
    // first entry, at index 2 or lv.3, and ends at index 5 or lv.6.
    data->listLevelUp = {3, 4, 5};
    levelUp()->UpdateOpenLevelUp();
    // The queue has to be emptied when the screen takes it over, or the same levels could be
    // awarded again.
    EXPECT_TRUE(data->listLevelUp.empty());
    ASSERT_TRUE(IsOpen(levelUp()));
    EXPECT_EQ(TextOf("uiLevelUp/textLevel1"), "lv.3");
    EXPECT_EQ(TextOf("uiLevelUp/textLevel2"), "lv.6");
    // An award here is ten times the level index reached, and the three add up to 120. The
    // doubling button shows 240.
    EXPECT_EQ(levelUp()->getDiamondNum, 30 + 40 + 50);
    EXPECT_EQ(TextOf("uiLevelUp/btnDouble/getDiamondDouble"), "240");
    EXPECT_TRUE(Shown("uiLevelUp/btnDouble"));
    EXPECT_FALSE(Shown("uiLevelUp/btnGetLevel2"));

    // A failed video leaves the screen open with the award still unclaimed, so the same button
    // must work on the second tap.
    Tap("uiLevelUp/btnDouble");
    VideoEnds(false);
    EXPECT_TRUE(IsOpen(levelUp())) << "a failed video awards nothing";
    EXPECT_EQ(Money(MoneyType::Diamond), 0);
    Tap("uiLevelUp/btnDouble");
    VideoEnds(true);
    EXPECT_FALSE(IsOpen(levelUp()));
    EXPECT_EQ(Money(MoneyType::Diamond), 240);
    EXPECT_EQ(root->uiMoney2->textTip->text(), "240");
    EXPECT_EQ(phone.Count("showInter"), 0);
}

// The video is still running when the player takes the plain award, so its result reaches a screen
// that has already paid and closed. The total must stay at 70 and not grow by a late payout.
TEST_F(LevelUpScreenTest, AVideoThatEndsAfterTheTakeButtonPaysNothingMore) {
    levelUp()->Init(2, 4, nullptr);
    Tap("uiLevelUp/btnDouble");
    Tap("uiLevelUp/btnGet");
    EXPECT_EQ(Money(MoneyType::Diamond), 30 + 40);
    VideoEnds(true);
    EXPECT_EQ(Money(MoneyType::Diamond), 30 + 40);
}

TEST_F(LevelUpScreenTest, ANewRoleShowsItsPictureAndPower) {
    levelUp()->Init(1, 2, nullptr);  // rows 1 and 2: role 1 then role 2
    EXPECT_TRUE(Shown("uiLevelUp/newObj"));
    EXPECT_FALSE(Shown("uiLevelUp/nextText"));
    EXPECT_EQ(Get<Image>("uiLevelUp/nextPeople")->sprite, "UI/Role/2");
    EXPECT_EQ(TextOf("uiLevelUp/power/textPower"), "Power+" + std::to_string(data->GetRoleBasePower(2)));
}

// The roles compared are those of the last two rows, here 2 and 3, not of the first and last level
// passed in. Row 1 has role 1, yet no new role is announced. The power shown belongs to role 3,
// the one still to come.
TEST_F(LevelUpScreenTest, TheSameRoleShowsAQuestionMarkAndTheNextRolesPower) {
    levelUp()->Init(1, 3, nullptr);  // rows 2 and 3 both role 2
    EXPECT_FALSE(Shown("uiLevelUp/newObj"));
    EXPECT_TRUE(Shown("uiLevelUp/nextText"));
    EXPECT_EQ(Get<Image>("uiLevelUp/nextPeople")->sprite, "UI/Icon/question");
    EXPECT_TRUE(Shown("uiLevelUp/power"));
    EXPECT_EQ(TextOf("uiLevelUp/power/textPower"), "Power+" + std::to_string(data->GetRoleBasePower(3)));
}

// No role follows role 3, so there is no power to promise and the whole line is hidden.
TEST_F(LevelUpScreenTest, TheLastRoleHidesThePowerLine) {
    levelUp()->Init(4, 5, nullptr);  // rows 4 and 5 are role 3, the last row's role
    EXPECT_FALSE(Shown("uiLevelUp/power"));
}

TEST_F(LevelUpScreenTest, TheCelebrationPlaysOnceAndSettles) {
    levelUp()->Init(0, 2, nullptr);
    auto* flow = Get<FlowAnimation>("uiLevelUp/uiFlow");
    EXPECT_EQ(flow->currentAnimation(), "pd");
    // A quarter of a second lands in the part where the scale is above 1. After 1.75 s in all the
    // animation must have stopped by itself, with the scale back at exactly 1 and not stuck at an
    // in-between value.
    Seconds(0.25f);
    EXPECT_GT(flow->node()->localScale().x, 1.0f) << "it overshoots";
    Seconds(1.5f);
    EXPECT_FALSE(flow->isPlaying());
    EXPECT_FLOAT_EQ(flow->node()->localScale().x, 1.0f);
}

// The action given to Init is passed on to the building notice and not run on the way. The count
// is 1 only after the test calls it by hand; had GetBuildingUI run it too, it would be 2.
TEST_F(LevelUpScreenTest, TheBuildingNoticeGetsTheKindAndTheAction) {
    int ran = 0;
    // The kind is set before Init, so it is in place when the notice is opened.
    levelUp()->building = 3;
    levelUp()->Init(0, 2, [&] { ++ran; });
    levelUp()->GetBuildingUI();
    EXPECT_TRUE(IsOpen(root->uiGetBuilding.Get()));
    // Stops the test here if no action was passed on, since the next line calls it.
    ASSERT_TRUE(root->uiGetBuilding->endAction);
    root->uiGetBuilding->endAction();
    EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace wm::test
