// The greedy player on small prepared streets: it takes the move that pays back soonest rather
// than the cheapest, saves for it, swaps a poor shop for a better kind when no plot is free,
// takes its level-up diamonds and spends them on a plot that asks for them.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/UITableView.h"
#include "app/AutoPlayer.h"
#include "app/GreedyMoves.h"
#include "app/IncomeEstimate.h"
#include "engine/store/PlayerPrefs.h"
#include "scene/RoleScreens.h"
#include "scene/WheelScreen.h"
#include "ui/CoreLoopFixture.h"
#include "ui/UILevelUp.h"

namespace wm::test {
namespace {

struct AutoPlayerTest : CoreLoopFixture {
    AutoPlayer player;

    AutoPlayerTest() {
        // One kind of customer with a budget no street here can use up: every earning counts.
        for (int r = 0; r < tables.person.items_size(); ++r) tables.person.mutable_items(r)->set_weight(0);
        tables.person.mutable_items(1)->set_weight(1);
        tables.person.mutable_items(1)->set_consumerpower(1000000);
        tables.person.mutable_items(1)->set_store(-1);
        data->roles = {0, 1};
        // Kind 0 gains a quarter a consumption step, for 50 gold. It may stand once, and selling
        // it brings back next to nothing, so swapping it out never beats building beside it.
        tables.house.mutable_items(0)->set_shoppower(1.25f);
        tables.house.mutable_items(0)->set_needgold(2);
        tables.house.mutable_items(0)->set_buildvalue("1_1");
    }
    void Think() { player.Update(AutoPlayer::kThinkPeriod); }
};

// Kind 1 earns 2000 a visit. Against the upgrade of kind 0 (+25 a visit for 50 gold, back in 2
// visits), it wins only while its price pays back sooner: under 4000.
struct PaybackCase {
    std::int64_t kindOnePrice;
    bool buildsKindOne;
};

struct AutoPlayerPaybackTest : AutoPlayerTest, ::testing::WithParamInterface<PaybackCase> {};

TEST_P(AutoPlayerPaybackTest, TakesTheMoveThatPaysBackSoonest) {
    const PaybackCase c = GetParam();
    tables.house.mutable_items(1)->set_earningstart(2000);
    tables.house.mutable_items(1)->set_needgold(c.kindOnePrice);
    GroundItem* old = Plot(2, 0);
    GroundItem* empty = Plot(2);
    SetGold(c.kindOnePrice + 100);
    Think();
    if (c.buildsKindOne) {
        EXPECT_EQ(empty->buildingId, 1);
        EXPECT_EQ(old->pro1, 0) << "the cheaper upgrade waits";
        EXPECT_EQ(Money(MoneyType::Gold), 100);
    } else {
        EXPECT_EQ(empty->buildingId, -1);
        EXPECT_EQ(old->pro1, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, AutoPlayerPaybackTest,
                         ::testing::Values(PaybackCase{3000, true},   // 1.5 visits to pay back
                                           PaybackCase{3900, true},   // 1.95
                                           PaybackCase{4100, false},  // 2.05
                                           PaybackCase{300000, false}));

TEST_F(AutoPlayerTest, SavesForTheBestMoveInsteadOfSpendingOnAWorseOne) {
    // Kind 1 pays back in 2.4 visits; with 100 gold to go at 25 a visit it still beats the
    // upgrade's 8 visits.
    tables.house.mutable_items(1)->set_earningstart(5000);
    tables.house.mutable_items(1)->set_needgold(3000);
    GroundItem* old = Plot(2, 0);
    GroundItem* empty = Plot(2);
    SetGold(2900);
    Think();
    EXPECT_EQ(old->pro1, 0);
    EXPECT_EQ(empty->buildingId, -1);
    EXPECT_EQ(Money(MoneyType::Gold), 2900);
    SetGold(3000);
    Think();
    EXPECT_EQ(empty->buildingId, 1);
    EXPECT_EQ(old->pro1, 0);
}

TEST_F(AutoPlayerTest, ReplacesAPoorShopWhenNoPlotIsFree) {
    tables.house.mutable_items(0)->set_shoppower(1.0f);  // nothing to gain by upgrading it
    tables.house.mutable_items(1)->set_earningstart(2000);
    tables.house.mutable_items(1)->set_needgold(3000);
    GroundItem* plot = Plot(2, 0);
    SetGold(2999);  // with half of kind 0's 2 back, the swap costs 2999
    Think();
    EXPECT_EQ(plot->buildingId, 1);
    EXPECT_EQ(Money(MoneyType::Gold), 0);
}

TEST_F(AutoPlayerTest, ReformsWhenTheReformGateHoldsTheNextUpgradeBack) {
    const int limit = tables.levelopen.items(0).levellimit();
    GroundItem* plot = Plot(2, 0);
    plot->pro1 = limit;  // as far as reform level 0 lets consumption go
    const std::int64_t reform = tables.house.items(0).reformgold();
    const std::int64_t upgrade = tables.house.items(0).shoppowergold();  // flat prices in this table
    SetGold(reform + upgrade);
    Think();
    EXPECT_EQ(plot->buildingLevel, 1);
    EXPECT_EQ(plot->pro1, limit);
    Think();
    EXPECT_EQ(plot->pro1, limit + 1);
    EXPECT_EQ(Money(MoneyType::Gold), 0);
}

TEST_F(AutoPlayerTest, BuysHalfASeatWhenTheNextHalfSeatsOneMore) {
    // One seat served in 100 s against a customer every 4 s: every seat earns. A capacity step
    // adds half a seat, so only two steps seat anyone; nothing else is within reach.
    auto& kind = *tables.house.mutable_items(0);
    kind.set_timestart(100);
    kind.set_capacitystart(1);
    kind.set_capcity(0.5f);
    kind.set_capcitygold(100);
    kind.set_capcitymulti(2.0f);  // 100, then 200
    kind.set_shoppowergold(1000000);
    kind.set_waittimegold(1000000);
    kind.set_reformgold(1000000);
    for (int k = 1; k < tables.house.items_size(); ++k) tables.house.mutable_items(k)->set_needgold(1000000);
    GroundItem* plot = Plot(2, 0);

    const std::vector<Move> moves = GreedyMoves::List(IncomeEstimate::OfGame());
    const auto seat = std::find_if(moves.begin(), moves.end(),
                                   [](const Move& m) { return m.kind == Move::Kind::Upgrade && m.what == 0; });
    ASSERT_NE(seat, moves.end()) << "the half seat is offered with the half that completes it";
    EXPECT_EQ(seat->cost, 300);
    EXPECT_GT(seat->gain, 0.0);

    SetGold(299);
    Think();
    EXPECT_EQ(plot->pro0, 0) << "short of both halves it saves";
    SetGold(300);
    Think();
    EXPECT_EQ(plot->pro0, 1);
    Think();
    EXPECT_EQ(plot->pro0, 2) << "the second half seats one more";
    EXPECT_EQ(Money(MoneyType::Gold), 0);

    // A step below the reform gate: the second half waits for the reform, which is priced in.
    plot->pro0 = tables.levelopen.items(0).levellimit() - 1;
    kind.set_capcitymulti(1.0f);
    kind.set_reformgold(500);
    const std::vector<Move> gated = GreedyMoves::List(IncomeEstimate::OfGame());
    const auto half = std::find_if(gated.begin(), gated.end(),
                                   [](const Move& m) { return m.kind == Move::Kind::Upgrade && m.what == 0; });
    ASSERT_NE(half, gated.end());
    EXPECT_EQ(half->cost, 100 + 500 + 100);
}

TEST_F(AutoPlayerTest, SpendsSmallChangeOnTheCheapestScreenStepWhenNothingPays) {
    // A one-gold budget is spent at the first shop: no move adds income.
    tables.person.mutable_items(1)->set_consumerpower(1);
    GroundItem* plot = Plot(2, 0);
    const std::vector<Move> moves = GreedyMoves::List(IncomeEstimate::OfGame());
    ASSERT_TRUE(std::none_of(moves.begin(), moves.end(), [](const Move& m) { return m.gain > 0.0; }));
    // Steps on offer: capacity 101, consumption 50, speed 70, reform 200, kind 1 in its place 999.
    SetGold(400);
    Think();
    EXPECT_EQ(plot->pro1, 0) << "50 is more than a tenth of 400";
    EXPECT_EQ(player.moves(), 0);
    SetGold(1000);
    Think();
    EXPECT_EQ(plot->pro1, 1);
    EXPECT_EQ(plot->pro0 + plot->pro2 + plot->buildingLevel, 0);
    EXPECT_EQ(Money(MoneyType::Gold), 950);
    EXPECT_EQ(player.moves(), 1);
}

struct DiamondCase {
    std::int64_t diamonds;
    bool buys;
};

struct AutoPlayerDiamondTest : AutoPlayerTest, ::testing::WithParamInterface<DiamondCase> {};

TEST_P(AutoPlayerDiamondTest, BuysADiamondPlotWhenItHasTheDiamonds) {
    const DiamondCase c = GetParam();
    const std::int64_t price = tables.site.items(1).number();
    ASSERT_EQ(tables.site.items(1).coin(), MoneyType::Diamond);
    Plot(2, 0);
    GroundItem* forSale = Plot(1);
    GroundItem* unopened = Plot(0);
    data->haveGround = 1;  // the next plot is SITE row 1
    SetGold(0);
    SetMoney(MoneyType::Diamond, c.diamonds);
    Think();
    if (c.buys) {
        EXPECT_EQ(forSale->groundState, 2);
        EXPECT_EQ(unopened->groundState, 1) << "the next plot goes on offer";
        EXPECT_EQ(Money(MoneyType::Diamond), c.diamonds - price);
        EXPECT_EQ(data->haveGround, 2);
    } else {
        EXPECT_EQ(forSale->groundState, 1);
        EXPECT_EQ(Money(MoneyType::Diamond), c.diamonds);
    }
}

INSTANTIATE_TEST_SUITE_P(Diamonds, AutoPlayerDiamondTest,
                         ::testing::Values(DiamondCase{19, false}, DiamondCase{20, true}, DiamondCase{35, true}));

TEST_F(AutoPlayerTest, TakesALevelUpWithItsButtonSoTheDiamondsArePaid) {
    SetMoney(MoneyType::Diamond, 0);
    root->uiLevelUp->Init(0, 2, nullptr);
    ASSERT_TRUE(IsOpen(root->uiLevelUp.Get()));
    const std::int64_t awards = tables.level.items(0).award() + tables.level.items(1).award();
    Think();
    EXPECT_FALSE(IsOpen(root->uiLevelUp.Get()));
    EXPECT_EQ(Money(MoneyType::Diamond), awards);
}

TEST_F(AutoPlayerTest, EstimateStopsAtTheCustomersBudget) {
    Plot(2, 0);
    IncomeEstimate estimate = IncomeEstimate::OfGame();
    ASSERT_EQ(estimate.customers.size(), 1u);
    EXPECT_DOUBLE_EQ(estimate.arrivals, 1.0 / double(plan->generateIntervalMax));
    const std::int64_t earning = tables.house.items(0).earningstart();
    EXPECT_DOUBLE_EQ(estimate.PerSecond({{0, 0, 0, 0}, {0, 0, 0, 0}}), estimate.arrivals * 2.0 * double(earning));
    estimate.customers[0].budget = 150.0;
    EXPECT_DOUBLE_EQ(estimate.PerSecond({{0, 0, 0, 0}, {0, 0, 0, 0}}), estimate.arrivals * 150.0);
    // The favourite kind pays one multiple more.
    estimate.customers[0].budget = 1e9;
    estimate.customers[0].favourite = 0;
    EXPECT_DOUBLE_EQ(estimate.PerSecond({{0, 0, 0, 0}}), estimate.arrivals * 2.0 * double(earning));
}

// The role shop, the role book and the wheel built as the scene builds them; the tiers' price 1000,
// two customers more each.
struct AutoPlayerSideTest : AutoPlayerTest {
    AutoPlayerSideTest() {
        RoleScreens::Build(*root);
        WheelScreen::Build(*root);
        tables.guestnum.Clear();
        for (int i = 0; i < 3; ++i) {
            auto* tier = tables.guestnum.add_items();
            tier->set_guestnumproperty(2);
            tier->set_guestnumgold(1000);
        }
        // Role 2: hold 100 smiles, price 100; the others wait for level 99.
        for (int r = 0; r < tables.person.items_size(); ++r) {
            tables.person.mutable_items(r)->set_locking(7);
            tables.person.mutable_items(r)->set_parameter("99");
        }
        auto* role = tables.person.mutable_items(2);
        role->set_locking(6);
        role->set_parameter("100");
    }
};

TEST_F(AutoPlayerSideTest, BuysARoleWithTheSmilesNoSmilePlotWaitsFor) {
    Plot(2, 0);
    Plot(1);
    data->haveGround = 0;  // the next plot costs gold
    SetGold(0);
    SetMoney(MoneyType::Smile, 150);
    Think();
    EXPECT_EQ(data->roles, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(Money(MoneyType::Smile), 50);
    EXPECT_EQ(player.moves(), 1);
    EXPECT_EQ(PlanMgr::OwnedRoles(), (std::vector<int>{0, 1, 2})) << "the bought role walks";

    // With a smile plot next (SITE row 2: 300 smiles), smiles are kept for it.
    data->roles = {0, 1};
    data->haveGround = 2;
    SetMoney(MoneyType::Smile, 350);
    Think();
    EXPECT_EQ(data->roles, (std::vector<std::int32_t>{0, 1})) << "350 - 300 leaves too few for the role";
}

TEST_F(AutoPlayerSideTest, RaisesTheCustomerTierWhenItPaysBackSoonest) {
    // Shops with room to spare: more customers a burst all pay.
    tables.house.mutable_items(0)->set_capacitystart(50);
    Plot(2, 0);
    SetGold(1000);
    const std::vector<Move> moves = GreedyMoves::List(IncomeEstimate::OfGame());
    const auto tier =
        std::find_if(moves.begin(), moves.end(), [](const Move& m) { return m.kind == Move::Kind::Tier; });
    ASSERT_NE(tier, moves.end());
    EXPECT_EQ(tier->cost, 1000);
    EXPECT_GT(tier->gain, 0.0);
    tables.house.mutable_items(0)->set_shoppowergold(1000000);  // no upgrade competes
    tables.house.mutable_items(0)->set_capcitygold(1000000);
    tables.house.mutable_items(0)->set_waittimegold(1000000);
    tables.house.mutable_items(0)->set_reformgold(1000000);
    Think();
    EXPECT_EQ(data->roleType, 1);
    EXPECT_EQ(Money(MoneyType::Gold), 0);
    EXPECT_EQ(data->GetPeopleNum(), 3);
}

TEST_F(AutoPlayerSideTest, KeepsItsSmallChangeWhileTheMoveItSavesForIsNear) {
    // A one-gold budget: only the next tier adds income, a customer every 4 s worth a gold each.
    tables.person.mutable_items(1)->set_consumerpower(1);
    GroundItem* plot = Plot(2, 0);
    tables.guestnum.mutable_items(0)->set_guestnumgold(1050);
    SetGold(1000);
    Think();
    EXPECT_EQ(plot->pro1, 0) << "the tier is 200 s of income away";
    EXPECT_EQ(Money(MoneyType::Gold), 1000);
    tables.guestnum.mutable_items(0)->set_guestnumgold(100000);
    Think();
    EXPECT_EQ(plot->pro1, 1) << "hours away: a step on the upgrade screen is bought meanwhile";
    EXPECT_EQ(data->roleType, 0);
}

TEST_F(AutoPlayerSideTest, SpinsAStoredSpinAndBuysOneOnlyWithDiamondsNoPlotNeeds) {
    Plot(2, 0);
    GroundItem* hidden[] = {Plot(0), Plot(0)};  // two plots still to buy
    data->level = kLevels - 1;                  // the wheel is open
    ASSERT_FALSE(data->Lock(6));
    SetGold(0);
    PlayerPrefs::SetInt("TurnTimes", 1);
    Think();
    UITableView* wheel = root->uiTableView.Get();
    EXPECT_TRUE(wheel->turnning);
    EXPECT_EQ(player.moves(), 0) << "a stored spin is no purchase";
    Seconds(3.2f);
    Think();
    EXPECT_EQ(PlayerPrefs::GetInt("TurnTimes", -1), 0);

    data->haveGround = 1;  // the next plot costs 20 diamonds
    SetMoney(MoneyType::Diamond, 45);
    Think();
    EXPECT_FALSE(wheel->turnning) << "45 - 20 kept for the plot leaves too few for a spin";
    data->haveGround = 0;
    Think();
    EXPECT_FALSE(wheel->turnning) << "the diamond plot two plots on is saved for too";
    data->haveGround = 2;  // no diamond plot down the street any more
    Think();
    EXPECT_TRUE(wheel->turnning);
    EXPECT_EQ(Money(MoneyType::Diamond), 15);
    EXPECT_EQ(player.moves(), 1);
    Seconds(3.2f);
    Think();

    // Every plot of the street owned: a diamond row past its last plot is saved for by no one.
    for (GroundItem* g : hidden) g->groundState = GroundOwned;
    data->haveGround = 1;
    SetMoney(MoneyType::Diamond, 45);
    Think();
    EXPECT_TRUE(wheel->turnning);
    EXPECT_EQ(Money(MoneyType::Diamond), 15);
}

}  // namespace
}  // namespace wm::test
