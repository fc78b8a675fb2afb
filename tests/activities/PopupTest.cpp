// The small pop-ups through the frame loop: tips and reward notices replacing each other, their
// follow-ups, the shortage notice leading to the stores, and the loading cover's 15 seconds.
#include <gtest/gtest.h>

#include "fixtures/PopupWorld.h"

namespace wm::test {
namespace {

using PopupTest = PopupWorld;

// Checks how the small notices appear, replace one another and go away as time passes. Tips stay
// outside the screen manager, while the reward notices, the shortage notice and the loading cover
// are entered in its open list, and the reward notices block the camera while listed. Timed closes
// are tested from both sides, shortly before and shortly after the limit. Cases that show a notice
// twice make sure that the older timer no longer counts.
TEST_F(PopupTest, ATipHidesItselfTwoSecondsAfterTheLastTipWithoutTheScreenManager) {
    tip->Tip("first");
    EXPECT_TRUE(tip->node()->activeSelf());
    EXPECT_TRUE(root->openList.empty());  // a tip never holds the street
    Seconds(1.0);
    tip->Tip("second");
    Seconds(1.9);  // 2.9 s after the first tip
    EXPECT_TRUE(tip->node()->activeSelf());
    EXPECT_EQ(tip->textTip->text(), "second");
    Seconds(0.2);
    EXPECT_FALSE(tip->node()->activeSelf());
}

TEST_F(PopupTest, ASecondGoldNoticeReplacesTextAndFollowUpAndOnlyItsFollowUpRuns) {
    std::vector<std::string> ran;
    money->Tip("100", false, [&] { ran.push_back("first"); });
    Seconds(1.0);
    money->Tip("250", true, [&] { ran.push_back("second"); });
    EXPECT_EQ(money->textTip->text(), "250");
    // Replaced while showing, it keeps one entry, so its close frees the street again.
    EXPECT_EQ(root->openList.size(), 1u);
    // Now 2.9 s after the first notice and 1.9 s after the second. Had the first timer survived,
    // the notice would be closed already.
    Seconds(1.9);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(Listed(money));
    Seconds(0.2);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FALSE(money->node()->activeSelf());
    EXPECT_TRUE(root->CanMoveCamera());
}

TEST_F(PopupTest, TheGoldNoticeShowsThePlainOrTheDoubledEffect) {
    money->effect0 = money->node()->AddChild("effect0");
    money->effect1 = money->node()->AddChild("effect1");
    // Doubled comes first, so the plain pass has to hide effect1 again and bring effect0 back.
    for (bool doubled : {true, false}) {
        SCOPED_TRACE(doubled);
        money->Tip("5", doubled);
        EXPECT_EQ(money->effect1->activeSelf(), doubled);
        EXPECT_EQ(money->effect0->activeSelf(), !doubled);
    }
}

TEST_F(PopupTest, TheDiamondAndSmileNoticesOpenThroughTheManagerAndCloseAfterTwoSeconds) {
    int diamondsDone = 0;
    money2->Tip("350", [&] { ++diamondsDone; });
    money3->Tip("1.2K");
    EXPECT_TRUE(Listed(money2));
    EXPECT_TRUE(Listed(money3));
    EXPECT_FALSE(root->CanMoveCamera());
    // 1.95 s and a further 0.1 s enclose the two-second limit from both sides.
    Seconds(1.95);
    EXPECT_EQ(root->openList.size(), 2u);
    Seconds(0.1);
    EXPECT_TRUE(root->openList.empty());
    EXPECT_EQ(diamondsDone, 1);
    EXPECT_EQ(money3->textTip->text(), "1.2K");
}

TEST_F(PopupTest, TheShortageNoticeNamesTheCurrencyAndSureOpensItsStore) {
    struct Case {
        int type;
        int text;
        UIBase* store;
    };
    // The types are the currency indexes that UIUnlock passes to Tip: 0 for gold, 1 for smiles, 2
    // for diamonds.
    const Case cases[] = {{0, 85, giveGold}, {1, 106, givePower}, {2, 99, giveDiamond}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Tip sets type and text but does not open the notice, which is why Open follows, just as
        // in UIUnlock.
        notEnough->Tip(c.type);
        root->Open(notEnough);
        EXPECT_EQ(notEnough->textTip->text(), En(c.text));
        notEnough->Sure();
        EXPECT_FALSE(Listed(notEnough));
        // Exactly one entry: the notice has left the list and the store has taken its place.
        ASSERT_EQ(root->openList.size(), 1u);
        EXPECT_EQ(root->openList[0], c.store);
        // Empties the list again, or the next case would find two entries.
        root->Close(c.store);
    }
}

TEST_F(PopupTest, AnUnknownShortageKeepsTheTextAndCancelOnlyCloses) {
    // A known type first puts a text in place. The unknown 7 is then stored as the type while that
    // text stays.
    notEnough->Tip(2);
    notEnough->Tip(7);
    EXPECT_EQ(notEnough->type, 7);
    EXPECT_EQ(notEnough->textTip->text(), En(99));
    root->Open(notEnough);
    notEnough->Cancle();
    EXPECT_TRUE(root->openList.empty());
    EXPECT_FALSE(giveDiamond->node()->activeSelf());
}

TEST_F(PopupTest, TheLoadingCoverClosesItselfAfterFifteenSecondsWhenNothingAnswers) {
    loading->OpenLoading();
    EXPECT_TRUE(Listed(loading));
    Seconds(14.9);
    EXPECT_TRUE(Listed(loading));
    Seconds(0.2);
    EXPECT_FALSE(Listed(loading));
    EXPECT_FALSE(loading->node()->activeSelf());
}

TEST_F(PopupTest, AnEarlyCloseStopsTheOldTimerSoTheNextCoverGetsItsFullFifteenSeconds) {
    loading->OpenLoading();
    Seconds(10.0);
    loading->CloseLoading();
    EXPECT_FALSE(Listed(loading));
    loading->OpenLoading();
    // The first timer would have fired 15 s after the first opening, which is 5 s into the second
    // one. The cover being listed at 10 s shows that closing cancelled it.
    Seconds(10.0);  // 20 s after the first opening
    EXPECT_TRUE(Listed(loading));
    // Brings the second cover to 15.2 s, just past its own limit.
    Seconds(5.2);
    EXPECT_FALSE(Listed(loading));
}

}  // namespace
}  // namespace wm::test
