// The lucky wheel as the main scene builds it: the sector each rotation stops on and what it
// pays, the spins a video grants, the paid spin with and without diamonds, quitting mid-spin,
// the first opening's price text, prizes fixed while the screen is open, the tutorial's spin.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreLoopFixture.h"
#include "activities/UITableView.h"
#include "engine/store/PlayerPrefs.h"
#include "scene/WheelScreen.h"
#include "ui/UIMain.h"

namespace wm::test {
namespace {

// Spins the lucky wheel with known prizes and checks where it stops, what it pays and what is
// stored. The constructor builds the screen and fills the texts, prize tables and income before
// any test opens it, because opening fixes the prizes. A spin then starts from stored spins, a
// video, diamonds or the tutorial, and it pays and is used up only when the wheel stops, a little
// over three seconds later. Even sectors raise the earnings multiplier and odd ones pay gold.
struct WheelScreenTest : CoreLoopFixture {
    UIMain* hud = nullptr;
    WheelScreenTest() {
        WheelScreen::Build(*root);
        Text(243, "Earnings");
        Text(236, "Now x_!");
        Text(248, "Free");
        Text(273, "No diamonds");
        const float bonus[] = {0.5f, 1.0f, 2.0f}, reward[] = {1.0f, 2.0f, 5.0f};
        for (int k = 0; k < 3; ++k) {
            // Each row feeds two neighbouring sectors: row k gives the bonus of sector 2k and the
            // gold of sector 2k + 1.
            auto* row = tables.luckyrandom.add_items();
            row->set_addearning(bonus[k]);
            row->set_reward(reward[k]);
        }
        // The same factor at every level, so the gold prizes do not depend on the player's level.
        for (int i = 0; i < kLevels; ++i) tables.level.mutable_items(i)->set_turntablereward(60.0f);
        hud = scene->CreateNode("hud")->AddComponent<UIMain>();
        root->uiMain = hud;
        hud->getSecondNum = 50;  // 50 gold a second: sector 1 pays 1 x 50 x 60
    }
    UITableView* wheel() const { return root->uiTableView.Get(); }
    float Angle() const { return wheel()->turn->localEulerAngles().z; }
    // Degrees `a` brought into [0, 360).
    static float Turn(float a) { return std::fmod(std::fmod(a, 360.0f) + 360.0f, 360.0f); }
};

TEST_F(WheelScreenTest, EachSectorEndsUnderThePointerAndPaysItsPrize) {
    // Five full turns less 60 degrees for each sector, so a spin always runs several rounds before
    // stopping.
    for (int r = 0; r < UITableView::kSectors; ++r)
        EXPECT_FLOAT_EQ(UITableView::SectorAngle(r), -(1800.0f - 60.0f * float(r)));
    // Sector 3 ends at -(1800 - 180) = -1620 degrees, which is 180 once whole turns are removed,
    // or 3 x 60.
    EXPECT_FLOAT_EQ(Turn(UITableView::SectorAngle(3)), 180.0f);
    // Stored before opening, since the screen reads its spins from there; twelve spins then need
    // neither video nor diamonds.
    PlayerPrefs::SetInt("TurnTimes", 12);
    root->Open(root->uiTableView);
    EXPECT_EQ(TextOf("uiTableView/turn/prize1/goldText0"), "3.0K");
    EXPECT_EQ(TextOf("uiTableView/turn/prize5/goldText2"), "15.0K");
    EXPECT_EQ(TextOf("uiTableView/turn/prize2/earText1"), "1");
    std::vector<bool> seen(UITableView::kSectors, false);
    for (int spin = 0; spin < 12; ++spin) {
        const std::int64_t gold = Money(Gold);
        const float earning = plan->earning;
        Tap("uiTableView/btnSpin");
        ASSERT_TRUE(wheel()->turnning);
        // The sector is already chosen while the wheel turns, so it can be read now and compared
        // with the stop.
        const int r = wheel()->rand;
        Seconds(1.0f);
        wheel()->Close();
        EXPECT_TRUE(IsOpen(wheel())) << "no closing while the wheel turns";
        // Together with the second before the refused close this makes 3.2 s, enough for the spin
        // to end.
        Seconds(2.2f);
        ASSERT_FALSE(wheel()->turnning);
        // Both sides are reduced to one turn because the wheel's angle may include whole turns.
        EXPECT_NEAR(Turn(Angle()), Turn(60.0f * float(r)), 0.05f) << r;
        // Indexed by sector: 50 gold a second x 60 x the reward of 1, 2 or 5, and 0 where the
        // sector pays a bonus.
        const std::int64_t prizes[] = {0, 3000, 0, 6000, 0, 15000};
        const float bonuses[] = {0.5f, 0.0f, 1.0f, 0.0f, 2.0f, 0.0f};
        EXPECT_EQ(Money(Gold) - gold, prizes[r]) << r;
        EXPECT_FLOAT_EQ(plan->earning - earning, bonuses[r]) << r;
        if (r % 2 == 0) {
            EXPECT_FLOAT_EQ(plan->buff.back(), bonuses[r]);
        }
        seen[std::size_t(r)] = true;
    }
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("TurnTimes", -1), 0);
    EXPECT_EQ(TextOf("uiTableView/times"), "(0/3)");
}

TEST_F(WheelScreenTest, AVideoGivesThreeSpinsAndStartsTheFirst) {
    root->Open(root->uiTableView);
    EXPECT_TRUE(Find("uiTableView/btnSpin/vedioIma")->activeSelf());
    EXPECT_EQ(TextOf("uiTableView/times"), "(0/3)");
    Tap("uiTableView/btnSpin");
    VideoEnds(false);
    EXPECT_FALSE(wheel()->turnning) << "a failed video gives nothing";
    EXPECT_EQ(wheel()->turnTimes, 0);
    Tap("uiTableView/btnSpin");
    VideoEnds(true);
    EXPECT_TRUE(wheel()->turnning);
    EXPECT_EQ(TextOf("uiTableView/times"), "(3/3)");
    // The spin under way is still counted; it comes off when the wheel stops, so the count reads 2
    // after the wait.
    EXPECT_EQ(PlayerPrefs::GetInt("TurnTimes", 0), 3);
    EXPECT_FALSE(Find("uiTableView/btnSpin/vedioIma")->activeSelf());
    Seconds(3.2f);
    EXPECT_EQ(TextOf("uiTableView/times"), "(2/3)");
    EXPECT_EQ(PlayerPrefs::GetInt("TurnTimes", 0), 2);
}

TEST_F(WheelScreenTest, APaidSpinWithoutDiamondsOnlyTellsSo) {
    // One diamond short of the price of 30, the closest balance that must still be refused.
    SetMoney(Diamond, 29);
    root->Open(root->uiTableView);
    EXPECT_EQ(TextOf("uiTableView/smileChip/smile"), "29") << "the balance of what a paid spin costs";
    Tap("uiTableView/btnPaid");
    EXPECT_EQ(TipShown(), "No diamonds");
    EXPECT_FALSE(wheel()->turnning);
    EXPECT_EQ(Money(Diamond), 29);
    EXPECT_EQ(wheel()->turnTimes, 0);
}

TEST_F(WheelScreenTest, QuittingDuringAPaidSpinKeepsTheSpinAndTheCharge) {
    SetMoney(Diamond, 30);
    root->Open(root->uiTableView);
    Tap("uiTableView/btnPaid");
    ASSERT_TRUE(wheel()->turnning);
    EXPECT_EQ(TextOf("uiTableView/smileChip/smile"), "0");
    // What a restart reads back: the diamonds spent and the spin they bought, both saved.
    EXPECT_EQ(PlayerPrefs::GetString(MoneyTypeName(Diamond), "?"), "0");
    // The bought spin is stored as soon as the wheel starts, so quitting now loses neither the
    // prize nor the payment.
    EXPECT_EQ(PlayerPrefs::GetInt("TurnTimes", 0), 1);
    Seconds(3.2f);
    EXPECT_EQ(PlayerPrefs::GetInt("TurnTimes", -1), 0) << "the finished spin is used up";
}

TEST_F(WheelScreenTest, TheFirstOpeningShowsFreeThenThePrice) {
    root->Open(root->uiTableView);
    EXPECT_EQ(TextOf("uiTableView/btnPaid/smileNeed"), "Free");
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLucky_Open", 0), 1);
    // The tutorial's spin: one for nothing, not stored.
    wheel()->GuideTurn();
    EXPECT_TRUE(wheel()->turnning);
    EXPECT_EQ(PlayerPrefs::GetInt("TurnTimes", 0), 0);
    Seconds(3.2f);
    // The free offer ends with the tutorial's spin, and reopening below must not bring it back.
    EXPECT_EQ(TextOf("uiTableView/btnPaid/smileNeed"), "30");
    EXPECT_EQ(wheel()->turnTimes, 0);
    root->Close(root->uiTableView.Get());
    root->Open(root->uiTableView);
    EXPECT_EQ(TextOf("uiTableView/btnPaid/smileNeed"), "30");
}

TEST_F(WheelScreenTest, PrizesAreFixedWhileTheScreenStaysOpen) {
    root->Open(root->uiTableView);
    EXPECT_EQ(wheel()->gold[0], 3000);
    // Ten times the income would make this prize 30000 if it were worked out again in the frames
    // that follow.
    hud->getSecondNum = 500;
    Frames(5);
    EXPECT_EQ(wheel()->gold[0], 3000);
    EXPECT_EQ(TextOf("uiTableView/turn/prize1/goldText0"), "3.0K");
    EXPECT_EQ(TextOf("uiTableView/earningChip/earningX"), "Earnings X 1.0");
    // The underscore in the text set up by the fixture is replaced by the current multiplier.
    EXPECT_EQ(TextOf("uiTableView/earningDesText"), "Now x1.0!");
}

}  // namespace
}  // namespace wm::test
