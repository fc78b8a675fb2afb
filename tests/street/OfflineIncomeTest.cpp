// Offline income: each shop's share of the time away (at most four hours), the level's factor,
// and the smile coins capped at the experience the next level needs.
#include "WalkerFixture.h"
#include "street/OfflineIncome.h"

namespace wm::test {
namespace {

struct Offline : WalkerFixture {
    Offline() {
        for (int i = 0; i < tables.level.items_size(); ++i) tables.level.mutable_items(i)->set_offline(1.5f);
    }
};

TEST_F(Offline, EachShopEarnsItsShareOfTheTimeAwayAndTheTotalTakesTheLevelFactor) {
    Plot(0.0f, +1, 0, 1);
    Plot(4.0f, +1, -1, -1);
    GroundItem* b = Plot(8.0f, -1, 1, 2);
    b->buildingLevel = 2;  // 5 at once
    // 1000 s x 3 x 100 x 0.7 / 1 s, with 0.7 as the float 0.699999988: 209999.99 -> 209999, / 20.
    const OfflineIncome got = OfflineIncome::Compute(1000.0);
    ASSERT_EQ(got.shops.size(), 2u);
    EXPECT_EQ(got.shops[0].gold, 10499);
    EXPECT_EQ(got.shops[0].groundIndex, 0);
    EXPECT_EQ(got.shops[1].gold, 17499);  // 5 at once: 349999 / 20
    EXPECT_EQ(got.shops[1].buildingLevel, 2);
    EXPECT_EQ(got.shops[0].paid, 15748);  // each share x 1.5, truncated, as its row shows it
    EXPECT_EQ(got.shops[1].paid, 26248);
    EXPECT_EQ(got.income, got.shops[0].paid + got.shops[1].paid) << "the rows add up to the total";
}

struct AwayCase {
    const char* name;
    double away;
    double counted;
    std::int64_t income;
};

class TimeAway : public Offline, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(TimeAway, CountsAtMostFourHoursAndNeverLessThanNothing) {
    Plot(0.0f, +1, 0, 1);
    const OfflineIncome got = OfflineIncome::Compute(GetParam().away);
    EXPECT_EQ(got.offlineSec, GetParam().counted);
    EXPECT_EQ(got.income, GetParam().income);
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimeAway,
                         ::testing::Values(AwayCase{"twoMinutes", 120.0, 120.0, 1888},  // 25199 / 20 x 1.5
                                           AwayCase{"tenHours", 36000.0, 14400.0, 226798},  // 3023999 / 20 x 1.5
                                           AwayCase{"clockMovedBack", -500.0, 0.0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offline, AShopEarningUnderTwentyGetsNoRow) {
    GroundItem* g = Plot(0.0f, +1, 0, 1);
    (void)g;
    const OfflineIncome got = OfflineIncome::Compute(0.05);  // 210 x 0.05 = 10.5
    EXPECT_TRUE(got.shops.empty());
    EXPECT_EQ(got.income, 0);
}

TEST_F(Offline, SmileCoinsAreCappedByTheNextLevelAndZeroAtTheLast) {
    // 14400 / 10 x 1 customer x 0.3 x 0.05 = 21.6.
    EXPECT_EQ(OfflineIncome::Compute(36000.0).smile, 21);
    tables.level.mutable_items(1)->set_exp(10);
    EXPECT_EQ(OfflineIncome::Compute(36000.0).smile, 10);
    data->level = tables.level.items_size() - 1;
    EXPECT_EQ(OfflineIncome::Compute(36000.0).smile, 0);
}

}  // namespace
}  // namespace wm::test
