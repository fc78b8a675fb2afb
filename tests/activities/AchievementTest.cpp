// The achievements: the completion pass and the HUD marker one pass later, the values of the kinds
// (kind 2's "N_L", a target with a decimal part), the three-pass row order, the video ladder with
// its tiers and daily reset, and two claims closing with one diamond notice of their sum.
#include <gtest/gtest.h>

#include "SideScreensFixture.h"
#include "activities/AchieveItem.h"
#include "activities/GifMgr.h"
#include "activities/UIAchievement.h"
#include "activities/UISetting.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIMain.h"
#include "ui/UIMoney2.h"

namespace wm::test {
namespace {

// Sets up a HUD and six achievement rows with ids 0 to 5. The id is the row's position in the
// table and also its index in achieveList, and the number that opens the comments beside the
// Achieve calls is that id.
struct AchievementTest : SideScreensFixture {
    AchievementTest() {
        WithHud();
        // The underscores are the places where the target numbers go, so "Have _ shops at level _"
        // needs two of them.
        Text(280, "Watch _ videos");
        Text(32, "Build _ kinds of shop");
        Text(33, "Have _ shops at level _");
        Text(37, "Hold _ smiles");
        Text(38, "Reach level _");
        Achieve(0, "1", 280, 10, 8);      // the video ladder; its row is not read
        Achieve(1, "2", 32, 20, 0);       // 1 kinds built
        Achieve(2, "3_5", 33, 30, 1);     // 2 shops at level 5 or more
        Achieve(6, "1000.0", 37, 40, 5);  // 3 smiles held
        Achieve(7, "3", 38, 50, 6);       // 4 level
        Achieve(7, "9", 38, 60, 6);       // 5 level
        // Slot values used below: 0 in progress, 1 claimable, 2 claimed.
        data->achieveList.assign(GameData::kAchieveSlots, 0);
    }
    void Achieve(int locking, const std::string& parameter, int desc, int diamonds, int icon) {
        auto* row = tables.achieve.add_items();
        // The row is already added when the size is read, so the first one gets name id 41.
        row->set_name(40 + tables.achieve.items_size());
        row->set_locking(locking);
        row->set_parameter(parameter);
        row->set_desc(desc);
        row->set_diamonds(diamonds);
        row->set_icon(icon);
    }
    UIAchievement* achievements() const { return root->uiAchievement.Get(); }
    // item0 holds the video ladder; the sorted achievements start at item1.
    AchieveItem* RowAt(int i) const { return Get<AchieveItem>("uiAchievement/list/grid/item" + std::to_string(i)); }
    bool MarkerLit() const { return root->uiMain->achieveRed->activeSelf(); }
    void Pass() { achievements()->UpdateAchieveCanGet(); }
    void Watched(int videos) { data->watchTimes = videos; }
};

TEST_F(AchievementTest, ACompletedAchievementTipsAndReportsAtOnceAndLightsTheMarkerAtTheNextPass) {
    // One smile short of the target of 1000, to show that the completion needs the full amount.
    SetMoney(MoneyType::Smile, 999);
    EXPECT_EQ(data->achieveList[3], 0);
    SetMoney(MoneyType::Smile, 1000);  // a saved money change runs the pass
    EXPECT_EQ(data->achieveList[3], 1);
    EXPECT_EQ(TipShown(), "Hold 1.0K smiles");
    EXPECT_EQ(phone.LastEvent(), "achieved 3");
    // The pass that completes the achievement leaves the marker dark; the next pass finds the slot
    // at 1 and lights it.
    EXPECT_FALSE(MarkerLit());
    root->Open(root->uiSetting);
    root->Close(root->uiSetting);  // the last screen's close runs it again
    EXPECT_TRUE(MarkerLit());
    // Spent again, it stays claimable.
    SetMoney(MoneyType::Smile, 0);
    EXPECT_EQ(data->achieveList[3], 1);
    EXPECT_TRUE(MarkerLit());
}

TEST_F(AchievementTest, EachKindComparesItsOwnValueAndKindTwoCountsShopsAtItsLevel) {
    EXPECT_EQ(achievements()->Target(3), 1000) << "1000.0 is compared as 1000";
    // Parameter "3_5" splits into the target 3 and the shop level 5, which fill the two gaps of
    // the description in that order.
    EXPECT_EQ(achievements()->Target(2), 3);
    EXPECT_EQ(achievements()->GetLockDesc(2), "Have 3 shops at level 5");
    EXPECT_EQ(achievements()->GetLockDesc(1), "Build 2 kinds of shop");
    // Stored levels start at 0, so a stored 4 meets level 5. Two of these three shops count, which
    // gives 2/3.
    for (int level : {4, 4, 3}) Plot(2, 0)->buildingLevel = level;  // shown levels 5, 5 and 4
    EXPECT_EQ(achievements()->GetProgressString(2), "2/3");
    // A shop far above the required level counts as one more, which brings the total to 3 and the
    // bar to full.
    Plot(2, 1)->buildingLevel = 9;
    EXPECT_EQ(achievements()->GetProgressString(2), "3/3");
    EXPECT_FLOAT_EQ(achievements()->GetProgress(2), 1.0f);
    // The player's level is also stored from 0: a stored 2 compares as 3, which meets the target
    // of id 4 and gives 3 of 9 for id 5.
    data->level = 2;
    EXPECT_EQ(achievements()->GetProgressString(4), "3/3");
    EXPECT_EQ(achievements()->GetProgressString(5), "3/9");
}

TEST_F(AchievementTest, RowsComeClaimableThenInProgressThenClaimedEachInIdOrder) {
    // One claimed, two claimable and two untouched rows. The expected order is 3, 4 (claimable),
    // then 2, 5 (in progress), then 1 (claimed), and within each group the ids rise.
    data->achieveList[1] = 2;
    data->achieveList[3] = 1;
    data->achieveList[4] = 1;
    root->Open(achievements());
    std::vector<int> ids;
    for (int i = 1; i <= 5; ++i) ids.push_back(RowAt(i)->achieveId);
    EXPECT_EQ(ids, (std::vector<int>{3, 4, 2, 5, 1}));
    EXPECT_TRUE(RowAt(1)->get->node()->activeSelf());
    // A claimable row swaps its reward group for the claim button; the row in progress checked
    // below shows its progress and no button.
    EXPECT_FALSE(RowAt(1)->RewardGroup()->activeSelf());
    EXPECT_TRUE(RowAt(3)->ProgressGroup()->activeSelf());
    EXPECT_EQ(RowAt(3)->tittleDes->text(), "Have 3 shops at level 5");
    EXPECT_EQ(RowAt(3)->diamond->text(), "30");
    EXPECT_FALSE(RowAt(3)->get->node()->activeSelf());
    EXPECT_TRUE(RowAt(5)->finish->activeSelf());
    EXPECT_EQ(RowAt(5)->icon->sprite, "UI/achievement/0");
}

TEST_F(AchievementTest, TheVideoLadderPaysEachTierOnceItsVideosAreWatchedAndEndsAfterTheFourth) {
    // One tier already claimed puts the ladder on its second tier, which asks for 3 videos, so 2
    // watched give 2/3.
    data->watchGetCount = 1;
    Watched(2);
    root->Open(achievements());
    AchieveItem* ladder = RowAt(0);
    EXPECT_EQ(ladder->progressText->text(), "2/3");
    EXPECT_EQ(ladder->tittleDes->text(), "Watch 3 videos");
    EXPECT_FALSE(ladder->get->interactable()) << "two of three videos";
    root->Close(achievements());

    Watched(3);
    // The pass reports the ladder as id 0, with the text of the current tier as the tip.
    Pass();
    EXPECT_EQ(TipShown(), "Watch 3 videos");
    EXPECT_EQ(phone.LastEvent(), "achieved 0");
    root->Open(achievements());
    EXPECT_TRUE(ladder->get->interactable());
    TapNode(ladder->get->node());
    // The tier pays its own 20 diamonds and not the 10 in table row 0. The claim then moves to the
    // next tier and clears both the watched videos and the claimable slot, so the row restarts at
    // 0/6 for 50.
    EXPECT_EQ(Money(MoneyType::Diamond), 20);
    EXPECT_EQ(data->watchGetCount, 2);
    EXPECT_EQ(data->watchTimes, 0);
    EXPECT_EQ(data->achieveList[0], 0);
    EXPECT_EQ(ladder->progressText->text(), "0/6");
    EXPECT_EQ(ladder->diamond->text(), "50");
    TapNode(ladder->get->node());  // nothing watched for this tier yet
    EXPECT_EQ(Money(MoneyType::Diamond), 20);

    // Four claims end the ladder. The row shows as finished but keeps the fourth tier's reward of
    // 100 and its text of 10 videos.
    data->watchGetCount = 4;
    achievements()->UpdateAchieveItems();
    EXPECT_TRUE(ladder->finish->activeSelf());
    EXPECT_FALSE(ladder->get->node()->activeSelf());
    EXPECT_EQ(ladder->diamond->text(), "100");
    EXPECT_EQ(ladder->tittleDes->text(), "Watch 10 videos");
    EXPECT_EQ(achievements()->GetProgressString(0), "0/1");
}

TEST_F(AchievementTest, TheFirstStartOfADayResetsTheLadderAndItsClaimableState) {
    // Starts from a finished ladder whose slot is saved as claimable, so the new day has both
    // values to reset.
    data->watchGetCount = 4;
    data->SaveWatchGetCount();
    data->SaveAchieve(0, 1);
    // 86400 seconds are one full day, so the Init that follows sees a new date.
    engine.clock.Advance(86400.0);
    data->Init();
    EXPECT_TRUE(data->loginSpace);
    EXPECT_EQ(data->watchGetCount, 0);
    EXPECT_EQ(data->achieveList[0], 0) << "no marker for a claim the ladder does not offer";
    // A full pass must not light the marker again from the slot that was just reset.
    Pass();
    EXPECT_FALSE(MarkerLit());
}

TEST_F(AchievementTest, TheHudsTrophyOpensTheListAndItsGiftPaysWhenReady) {
    Tap("uiMain/btnBuyAchieve");
    EXPECT_TRUE(IsOpen(achievements()));
    Tap("uiAchievement/btnClose");
    EXPECT_TRUE(root->openList.empty());
    // The time of the last gift has to be stored before Start runs, so that the gift is ready when
    // the HUD button is tapped.
    PlayerPrefs::SetString(GifMgr::giftKey, "2026-12-23 09:00:00");
    GifMgr::Instance->Start();  // as a start an hour after the last gift
    Frames(1);
    Tap("uiMain/gift");
    EXPECT_EQ(Money(MoneyType::Gold), 500);
}

// A row's title, description and bar sit between the medal and the claim column, none of them
// starting on the medal ("Заработайте всего 100.0K золота" did).
TEST_F(AchievementTest, ARowsTextsAndBarLieBetweenTheMedalAndTheClaimColumn) {
    root->Open(root->uiAchievement);
    AchieveItem* row = RowAt(1);
    ASSERT_TRUE(row && row->icon && row->get && row->progress);
    Node* medal = row->node()->FindChild("medalDisc");
    ASSERT_NE(medal, nullptr);
    // Corner 2 gives a rectangle's right edge and corner 0 its left edge, so the texts and the bar
    // must fit between these two x values. Touching an edge is allowed.
    const float medalRight = RectTransform::Of(medal)->GetWorldCorners()[2].x;
    const float claimLeft = RectTransform::Of(row->get->node())->GetWorldCorners()[0].x;
    Node* bar = row->node()->FindChild("progressGroup");
    ASSERT_NE(bar, nullptr);
    for (Node* part : {row->tittle->node(), row->tittleDes->node(), bar}) {
        const auto corners = RectTransform::Of(part)->GetWorldCorners();
        EXPECT_GE(corners[0].x, medalRight) << part->name();
        EXPECT_LE(corners[2].x, claimLeft) << part->name();
    }
}

TEST_F(AchievementTest, TwoClaimsInOneVisitCloseWithOneDiamondNoticeOfTheirSum) {
    // Ids 1 and 3 are claimable and pay 20 and 40. After the first claim id 1 sorts to the end and
    // id 3 takes its place in item1, so the same position is tapped twice.
    data->achieveList[1] = 1;
    data->achieveList[3] = 1;
    root->Open(achievements());
    TapNode(RowAt(1)->get->node());
    TapNode(RowAt(1)->get->node());  // the next claimable row moved up
    EXPECT_EQ(Money(MoneyType::Diamond), 20 + 40);
    EXPECT_EQ(data->achieveList[1], 2);
    EXPECT_EQ(data->achieveList[3], 2);
    // The diamonds are credited at each claim, but the notice waits until the list closes and then
    // shows the sum of 60.
    EXPECT_FALSE(IsOpen(root->uiMoney2.Get()));
    Tap("uiAchievement/btnClose");
    EXPECT_FALSE(IsOpen(achievements()));
    ASSERT_TRUE(IsOpen(root->uiMoney2.Get()));
    EXPECT_EQ(root->uiMoney2->textTip->text(), "60");
    // The notice is the sole entry left: the list has gone and the two claims did not open one
    // each.
    EXPECT_EQ(root->openList.size(), 1u);
}

}  // namespace
}  // namespace wm::test
