// The greedy player's city moves and pack buys on small prepared streets: when the next city pays
// back against the best gold move, the move made through the city screen, and which gold or
// smile-coin pack spare diamonds buy, pressed in the stores.
#include <gtest/gtest.h>

#include <limits>

#include "app/AutoPlayer.h"
#include "app/CityMove.h"
#include "app/GreedyMoves.h"
#include "activities/UIGiveGold.h"
#include "app/PackBuys.h"
#include "scene/CityScreen.h"
#include "scene/StoreScreens.h"
#include "ui/CoreLoopFixture.h"
#include "ui/UIScenes.h"

namespace wm::test {
namespace {

constexpr double kNone = std::numeric_limits<double>::infinity();

struct AutoPlayerStoreTest : CoreLoopFixture {
    AutoPlayer player;

    AutoPlayerStoreTest() {
        tables.newcity.mutable_items(1)->set_needgold(5000);  // x1.5
        auto* last = tables.newcity.add_items();
        last->set_needgold(50000);
        last->set_levelmultiply(2.2f);
        CityScreen::Build(*root);
        StoreScreens::Build(*root);
        Frames(1);
    }
    static Move Upgrade(std::int64_t cost) {
        Move m;
        m.kind = Move::Kind::Upgrade;
        m.cost = cost;
        m.gain = 1.0;
        return m;
    }
};

struct DueCase {
    const char* name;
    std::int64_t gold;
    std::int64_t upgradeOnOffer;  // 0: none
    double bestPayback;
    bool due;
};

class CityDueTest : public AutoPlayerStoreTest, public ::testing::WithParamInterface<DueCase> {};

// Income 100 a second: the city's 5000 is 50 s of it; an upgrade of 2000 on offer costs half as
// much again in the next city (x1.5), 10 s more.
TEST_P(CityDueTest, TheNextCityIsDueWhenItsCostIsEarnedBackNoLaterThanTheBestMovePays) {
    const DueCase& c = GetParam();
    std::vector<Move> moves;
    if (c.upgradeOnOffer > 0) moves.push_back(Upgrade(c.upgradeOnOffer));
    EXPECT_EQ(CityMove::Due(moves, c.gold, 100.0, c.bestPayback), c.due);
}

INSTANTIATE_TEST_SUITE_P(Cases, CityDueTest,
                         ::testing::Values(DueCase{"shortOfItsPrice", 4999, 0, kNone, false},
                                           DueCase{"nothingElseAddsIncome", 5000, 0, kNone, true},
                                           DueCase{"paysBackSooner", 5000, 0, 60.0, true},
                                           DueCase{"theBestMovePaysSooner", 5000, 0, 40.0, false},
                                           DueCase{"theRaiseCountsInItsCost", 5000, 2000, 55.0, false},
                                           DueCase{"theRaiseIsEarnedBackToo", 5000, 2000, 60.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoPlayerStoreTest, MovesToTheNextCityThroughTheCityScreenAndNotPastTheLast) {
    SetGold(5000);  // no street: no gold move adds anything
    player.Update(AutoPlayer::kThinkPeriod);
    EXPECT_EQ(data->curScene, 1);
    EXPECT_EQ(Money(Gold), 0);
    EXPECT_FALSE(IsOpen(root->uiScenes.Get()));
    SetGold(60000);
    player.Update(AutoPlayer::kThinkPeriod);
    EXPECT_EQ(data->curScene, 2) << "one city a move, the next one";
    EXPECT_EQ(Money(Gold), 10000);
    player.Update(AutoPlayer::kThinkPeriod);
    EXPECT_EQ(data->curScene, 2) << "the last city";
    EXPECT_EQ(Money(Gold), 10000);
}

struct GoldPackCase {
    const char* name;
    std::int64_t spare;
    double income;
    std::int64_t goldGained, diamondsSpent;
};

class GoldPackTest : public AutoPlayerStoreTest, public ::testing::WithParamInterface<GoldPackCase> {};

// Saving for a move of 100000 with no gold: the cheapest pack covering it is 150000 for 50.
TEST_P(GoldPackTest, SpareDiamondsBuyTheGoldThatBringsTheBestMoveAMinuteNearer) {
    const GoldPackCase& c = GetParam();
    SetMoney(Diamond, 500);
    Move best = Upgrade(100000);
    EXPECT_EQ(PackBuys::Gold(&best, 0, c.income, c.spare), c.goldGained > 0);
    EXPECT_EQ(Money(Gold), c.goldGained);
    EXPECT_EQ(Money(Diamond), 500 - c.diamondsSpent);
    EXPECT_FALSE(IsOpen(root->uiGiveGold.Get()));
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldPackTest,
                         ::testing::Values(GoldPackCase{"theCheapestThatCovers", 60, 100.0, 150000, 50},
                                           GoldPackCase{"elseTheLargestWithin", 40, 100.0, 20000, 10},
                                           GoldPackCase{"notWhenItBringsItLessThanAMinuteNearer", 40, 1000.0, 0, 0},
                                           GoldPackCase{"notWithoutSpareDiamonds", 0, 100.0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoPlayerStoreTest, NoGoldPackWhenTheBestMoveIsAffordedAlready) {
    SetMoney(Diamond, 500);
    SetGold(100000);
    Move best = Upgrade(100000);
    EXPECT_FALSE(PackBuys::Gold(&best, 100000, 100.0, 500));
    EXPECT_FALSE(PackBuys::Gold(nullptr, 0, 100.0, 500));
    EXPECT_EQ(Money(Diamond), 500);
}

// Plot 2 of the street is priced 300 smile coins (SITE row 2).
TEST_F(AutoPlayerStoreTest, ASmilePackCoversWhatTheSmilePlotForSaleLacks) {
    Plot(2);
    Plot(2);
    GroundItem* forSale = Plot(1);
    data->haveGround = 2;
    SetMoney(Diamond, 100);
    SetMoney(Smile, 250);
    EXPECT_TRUE(PackBuys::SmileForPlot(100));
    EXPECT_EQ(Money(Smile), 350) << "the 100 pack covers the 50 missing";
    EXPECT_EQ(Money(Diamond), 90);
    EXPECT_FALSE(PackBuys::SmileForPlot(90)) << "nothing missing any more";
    forSale->groundState = GroundOwned;
    SetMoney(Smile, 0);
    EXPECT_FALSE(PackBuys::SmileForPlot(90)) << "no plot on offer";
    EXPECT_EQ(Money(Diamond), 90);
}

}  // namespace
}  // namespace wm::test
