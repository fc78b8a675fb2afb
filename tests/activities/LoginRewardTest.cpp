// The login reward: its cells and backgrounds as claims add up, the direct and
// the video claim, a video answered twice, the last cell, the opening rules,
// and the offline income after it.
#include <gtest/gtest.h>

#include "SideScreensFixture.h"
#include "activities/UILoginReward.h"
#include "engine/core/LocalClock.h"
#include "ui/UIIncome.h"
#include "ui/UIShop2.h"

namespace wm::test {
namespace {

// Adds to the shared screen fixture what these tests need: setting the number of past claims and
// reading the row of cells as a string.
struct LoginRewardTest : SideScreensFixture {
    UILoginReward* login() const { return root->uiLoginReward.Get(); }
    // Writes the saved count directly, without paying anything, so it has to be set before the
    // screen is opened.
    void Claimed(int times) { PlayerPrefs::SetInt("LoginRewardGetTimes", times); }
    // Gives one letter per cell in order: Y for claimed, B for the next to claim, a dot for later
    // ones and a question mark for any other sprite. Two claims out of seven read "YYB....".
    std::string Backgrounds() const {
        std::string out;
        for (const auto& cell : login()->loginsItem) {
            const std::string& s = cell->bg->sprite;
            out += s == login()->yellow ? 'Y' : s == login()->blue ? 'B' : s == login()->noGet ? '.' : '?';
        }
        return out;
    }
    // A building that earns while the game is away, so the income screen has
    // something to pay.
    void EarningStreet() { Plot(2, 0); }
};

TEST_F(LoginRewardTest, CellsShowTheirDayRewardAndWhetherTheyAreClaimedTodaysOrLater) {
    struct Case {
        int claimed;
        const char* backgrounds;
        const char* title;
        const char* des;
        const char* icon;
    };
    // With n claims made, the first n cells are yellow and the title and reward belong to day n +
    // 1. The last row has no later cells left and pays diamonds.
    const Case cases[] = {
        {0, "B......", "Day 1", "Get 1.0K gold", "UI/Icon/gold"},
        {2, "YYB....", "Day 3", "Get 5.0K gold", "UI/Icon/gold"},
        {6, "YYYYYYB", "Day 7", "Get 100 diamonds", "UI/Icon/diamond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        Claimed(c.claimed);
        root->Open(login());
        EXPECT_EQ(Backgrounds(), c.backgrounds);
        EXPECT_EQ(TextOf("uiLoginReward/days"), c.title);
        EXPECT_EQ(TextOf("uiLoginReward/des"), c.des);
        EXPECT_EQ(login()->desIma->sprite, c.icon);
        root->Close(login());
    }
    ASSERT_EQ(login()->loginsItem.size(), 7u);
    // Cell names count from 0 and the shown days from 1, so day1 is the second day. Cells write
    // the amount in full, as in X20000, while the description above shortens it.
    EXPECT_EQ(TextOf("uiLoginReward/day1/days"), "Day 2");
    EXPECT_EQ(TextOf("uiLoginReward/day1/number"), "X10");
    EXPECT_EQ(Get<Image>("uiLoginReward/day1/diamond")->sprite, "UI/Icon/diamond");
    EXPECT_FLOAT_EQ(Find("uiLoginReward/day1/diamond")->localScale().x, 0.8f);
    EXPECT_EQ(TextOf("uiLoginReward/day4/number"), "X20000");
    EXPECT_EQ(Get<Image>("uiLoginReward/day4/diamond")->sprite, "UI/Icon/gold");
}

TEST_F(LoginRewardTest, AClaimPaysTheNextRowCountsItAndClosesWithItsNotice) {
    // Two claims made, so the third row pays: 5000 gold, and the count goes to 3.
    Claimed(2);
    root->Open(login());
    Tap("uiLoginReward/btnGet");
    EXPECT_EQ(Money(MoneyType::Gold), 5000);
    EXPECT_EQ(UILoginReward::GetTimes(), 3);
    EXPECT_FALSE(IsOpen(login()));
    EXPECT_TRUE(IsOpen(root->uiMoney.Get()));
    EXPECT_EQ(root->uiMoney->textTip->text(), "5.0K");

    // The last cell pays diamonds, and then the screen never opens again. (The card comes up by
    // itself only over the bare street, so the first notice is closed first.)
    root->Close(root->uiMoney);
    Claimed(6);
    // Marks this as the first start of a day, which Login requires before it opens the screen by
    // itself.
    data->loginSpace = true;
    login()->Login();
    ASSERT_TRUE(IsOpen(login()));
    Tap("uiLoginReward/btnGet");
    EXPECT_EQ(Money(MoneyType::Diamond), 100);
    EXPECT_EQ(root->uiMoney2->textTip->text(), "100");
    EXPECT_EQ(UILoginReward::GetTimes(), 7);
    // All seven rewards are claimed, so there is no next row to show or pay.
    login()->Login();
    EXPECT_FALSE(IsOpen(login()));
}

TEST_F(LoginRewardTest, TheVideoClaimPaysTheSameOnceHoweverOftenTheVideoAnswers) {
    Claimed(1);
    root->Open(login());
    EXPECT_EQ(TextOf("uiLoginReward/btnWatch/watchDiamondNum"), "10");
    Tap("uiLoginReward/btnWatch");
    // A failed video must leave the screen open and the count unchanged, so that the same reward
    // can be tried for again.
    VideoEnds(false);
    EXPECT_TRUE(IsOpen(login())) << "a failed video pays nothing";
    EXPECT_EQ(Money(MoneyType::Diamond), 0);
    Tap("uiLoginReward/btnWatch");
    VideoEnds(true);
    // By now the count is 2. Paying on this second answer would hand out the reward of the
    // following day as well.
    VideoEnds(true);  // the host reports the same success again
    EXPECT_EQ(Money(MoneyType::Diamond), 10);
    EXPECT_EQ(UILoginReward::GetTimes(), 2);
    EXPECT_FALSE(IsOpen(login()));
}

TEST_F(LoginRewardTest, ItOpensOnlyOnTheFirstStartOfADayOnceTheLevelAllowsIt) {
    // The table holds the level as shown to the player, counted from 1, while data->level counts
    // from 0. With 3 in the table, index 2 opens the screen, index 1 does not and index 5 still
    // does.
    tables.levelopen.mutable_items(0)->set_dailybouns(3);  // from shown level 3: level index 2
    struct Case {
        bool newDay;
        int level;
        bool opens;
    };
    const Case cases[] = {{true, 2, true}, {false, 2, false}, {true, 1, false}, {true, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data->loginSpace = c.newDay;
        data->level = c.level;
        login()->Login();
        EXPECT_EQ(IsOpen(login()), c.opens);
        while (!root->openList.empty()) root->Close(root->openList.back().Get());
    }
}

TEST_F(LoginRewardTest, ClaimingOrClosingLeadsOnToTheOfflineIncome) {
    EarningStreet();
    for (bool claim : {true, false}) {
        SCOPED_TRACE(claim);
        // Set anew in each round, so that the second one also has an hour of absence to pay for.
        AwayFor(3600);
        data->loginSpace = true;
        login()->Login();
        ASSERT_TRUE(IsOpen(login()));
        EXPECT_FALSE(IsOpen(root->uiIncome.Get())) << "the login reward comes first";
        if (claim) {
            Tap("uiLoginReward/btnGet");
            // The claim opens its notice first, and the income has to wait until that is gone.
            // Closing without a claim shows no notice, so there the income follows at once.
            EXPECT_FALSE(IsOpen(root->uiIncome.Get()));
            Seconds(2.1f);  // the reward's notice closes itself
        } else {
            Tap("uiLoginReward/btnClose");
        }
        EXPECT_FALSE(IsOpen(login()));
        EXPECT_TRUE(IsOpen(root->uiIncome.Get()));
        while (!root->openList.empty()) root->Close(root->openList.back().Get());
    }
}

TEST_F(LoginRewardTest, UntilTheFirstClaimTheUpgradeScreensCloseOffersItWithoutTheIncome) {
    EarningStreet();
    AwayFor(3600);
    // The upgrade screen has to be set up for a building before its close button can be used.
    root->uiShop2->Init(0);
    root->uiShop2->Close();  // its close button
    // Opened without the new-day flag being set here: as long as nothing was ever claimed, closing
    // the upgrade screen is enough to offer the reward.
    EXPECT_TRUE(IsOpen(login()));
    EXPECT_FALSE(login()->ShowRewardLevelUp()) << "already open";
    Tap("uiLoginReward/btnGet");
    Seconds(2.1f);
    EXPECT_TRUE(root->openList.empty()) << "no offline income after this claim";
    EXPECT_FALSE(login()->ShowRewardLevelUp()) << "a reward was claimed";
    // A later claim on a new day, in the same run. The income stays suppressed although this time
    // the screen was opened by Login, the way that led on to the income in the test above.
    Claimed(1);
    data->loginSpace = true;
    login()->Login();
    Tap("uiLoginReward/btnGet");
    Seconds(2.1f);
    EXPECT_TRUE(root->openList.empty()) << "nor after any later claim of the run";
}

}  // namespace
}  // namespace wm::test
