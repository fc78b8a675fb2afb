// Economy formulas against values worked out by hand in single precision: each 64-bit table
// value goes to the nearest float, powers are single-precision, products are truncated.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

using EconomyTest = PlayerFixture;

// One HOUSE row whose price of the first upgrade and growth factor are `price` and `factor` in
// every one of the four price ladders.
void House(ProtobufMsg& t, std::int64_t price, float factor) {
    // Rows are appended, so the id a test later passes to GameData is the position of its House
    // call, counted from 0.
    auto* h = t.house.add_items();
    h->set_capcitygold(price);
    h->set_capcitymulti(factor);
    h->set_shoppowergold(price);
    h->set_shoppowermulti(factor);
    h->set_waittimegold(price);
    h->set_waittimemulti(factor);
    h->set_reformgold(price);
    h->set_reformmulti(factor);
    // The earning ladder gets the same start and growth as the four prices, so one expected value
    // serves GetHouseCost as well.
    h->set_earningstart(price);
    h->set_shoppower(factor);
}

// The value wanted is price x factor^count, cut to a whole number: 100 x 1.5^3 = 337.5 gives 337.
// With count 0 the power is 1 and the price comes back, apart from its rounding to a float.
struct PriceCase {
    std::string why;
    std::int64_t price;
    float factor;
    int count;
    std::int64_t want;
};

TEST_F(EconomyTest, PriceAndEarningLaddersGrowInSinglePrecision) {
    // Several rows separate float from double arithmetic. 0.7f is slightly below 0.7, so a double
    // product with 10 would truncate to 6, while the float product rounds to 7. A float has 24
    // significant bits, so 16777217 cannot be held and becomes 16777216. In the row beyond the
    // range, 10^18 x 100^10 = 10^38 is still a finite float, so the limit has to be applied when
    // converting to 64 bits.
    const std::vector<PriceCase> cases = {
        {"100 x 3.375 = 337.5", 100, 1.5f, 3, 337},
        {"0.7f x 10 rounds up to exactly 7", 10, 0.7f, 1, 7},
        {"2^24 + 1 becomes 2^24 as a float", 16777217, 1.0f, 0, 16777216},
        {"1.15f^9 = 3.5178757", 1000, 1.15f, 9, 3517},
        {"1.1f^2 = 1.21000004", 1000, 1.1f, 2, 1210},
        {"1.25^10 = 9.3132257", 250, 1.25f, 10, 2328},
        {"1.3f^7 = 6.27485", 77, 1.3f, 7, 483},
        {"1.07f^5 = 1.4025521", 999, 1.07f, 5, 1401},
        {"beyond the 64-bit range holds at the largest value", 1000000000000000000, 100.0f, 10, INT64_MAX},
        {"no upgrade bought", 123456, 2.0f, 0, 123456},
    };
    // Rows go in before Start and in the order of the cases, which makes the index of a case its
    // row id below.
    for (auto& c : cases) House(tables, c.price, c.factor);
    GameData& d = Start();
    for (int id = 0; id < int(cases.size()); ++id) {
        auto& c = cases[id];
        SCOPED_TRACE(c.why);
        EXPECT_EQ(d.GetHouseCapacityGold(id, c.count), c.want);
        EXPECT_EQ(d.GetHouseCostGold(id, c.count), c.want);
        EXPECT_EQ(d.GetHouseTimeGold(id, c.count), c.want);
        EXPECT_EQ(d.GetHouseReformGold(id, c.count), c.want);
        EXPECT_EQ(d.GetHouseCost(id, c.count), c.want);
    }
}

// One step is used in both directions: capacity rises by pro x step and time falls by it, both
// from the same start.
struct ValueCase {
    std::string why;
    int start;
    float step;
    int pro;
    float capacity;  // start + pro x step
    float time;      // start - pro x step
};

TEST_F(EconomyTest, CapacityAndServiceTimeAreSinglePrecisionSums) {
    // For the second row 0.3f x 3 is 0.90000004, so 2 plus it gives 2.9000001 and 2 minus it gives
    // 1.0999999. The last row goes below zero, 3 - 5 = -2, and pins that the time is not clamped.
    const std::vector<ValueCase> cases = {
        {"half steps", 10, 0.5f, 10, 15.0f, 5.0f},
        {"0.3f x 3 = 0.90000004", 2, 0.3f, 3, 2.9000001f, 1.0999999f},
        {"0.3f x 7 = 2.1000001", 8, 0.3f, 7, 10.1f, 5.8999996f},
        {"0.35f x 10 rounds to 3.5", 6, 0.35f, 10, 9.5f, 2.5f},
        {"no lower bound on the time", 3, 0.5f, 10, 8.0f, -2.0f},
    };
    for (auto& c : cases) {
        auto* h = tables.house.add_items();
        h->set_capacitystart(c.start);
        h->set_capcity(c.step);
        h->set_timestart(c.start);
        h->set_waittime(c.step);
    }
    GameData& d = Start();
    for (int id = 0; id < int(cases.size()); ++id) {
        auto& c = cases[id];
        SCOPED_TRACE(c.why);
        // EXPECT_EQ compares floats exactly, without the tolerance of EXPECT_FLOAT_EQ, so a change
        // in the order or precision of the sum can fail here.
        EXPECT_EQ(d.GetHouseCapacity(id, c.pro), c.capacity);
        EXPECT_EQ(d.GetHouseTime(id, c.pro), c.time);
    }
}

TEST_F(EconomyTest, TheMostCustomersAShopTakesIsItsCapacityAtTenTruncated) {
    struct Case {
        int start;
        float step;
        int want;
    };
    // Each result is start + 10 x step without its fraction: 2 + 2.5 = 4.5 gives 4, and 1 + 3.3 =
    // 4.3 gives 4. A step of 0 leaves the start.
    const std::vector<Case> cases = {{3, 0.5f, 8}, {2, 0.25f, 4}, {1, 0.33f, 4}, {5, 0.0f, 5}};
    for (auto& c : cases) {
        auto* h = tables.house.add_items();
        h->set_capacitystart(c.start);
        h->set_capcity(c.step);
    }
    GameData& d = Start();
    for (int id = 0; id < int(cases.size()); ++id) EXPECT_EQ(d.GetMaxCap(id), cases[id].want) << id;
}

TEST_F(EconomyTest, RolePowerGrowsWithTheLevelPlusTenPerRoleAndLevel) {
    Roles({0, 20, 35, 50});
    Open0().set_peoplemulti(1.1f);
    GameData& d = Start();
    struct Case {
        int id, level;
        std::int64_t want;
    };
    // The power is base x 1.1f^level, truncated, plus 10 x id x level. Role 3 at level 4 gives 73
    // + 10 x 3 x 4 = 193. Role 0 has base 0 and id 0, so both parts vanish at level 7.
    const std::vector<Case> cases = {
        {3, 4, 73 + 120},  // 50 x 1.4641001 = 73.205
        {3, 0, 50},
        {1, 1, 22 + 10},   // 20 x 1.1f = 22.0000005 -> 22
        {2, 10, 90 + 200}, // 35 x 1.1f^10 = 35 x 2.5937431 = 90.78
        {0, 7, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at level " + std::to_string(c.level));
        // The level is changed on the running state, so the power has to be worked out from the
        // current level at each call and not kept from the start.
        d.level = c.level;
        EXPECT_EQ(d.GetRoleBasePower(c.id), c.want);
    }
}

TEST_F(EconomyTest, CustomersPerWaveAddEveryTierBelowTheCurrentOne) {
    GuestTiers({1, 2, 4, 8, 16});
    GameData& d = Start();
    // Tier n gives 1 plus the first n entries: tier 3 is 1 + 1 + 2 + 4 = 8 and tier 5 is 1 + 31 =
    // 32. Tier 9 stops at the five rows there are, and a negative tier adds nothing.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 2}, {3, 8}, {5, 32}, {9, 32}, {-2, 1}};
    for (auto [tier, want] : cases) {
        d.roleType = tier;
        EXPECT_EQ(d.GetPeopleNum(), want) << tier;
    }
}

TEST_F(EconomyTest, VideoDiamondsAreAtLeast20) {
    GameData& d = Start();
    // The values follow 5 x plots + 5 with a floor of 20: 3 plots reach 20 exactly, 4 give 25 and
    // 10 give 55, while 0 plots would give 5 and are raised to 20.
    const std::vector<std::pair<int, std::int64_t>> cases = {{0, 20}, {3, 20}, {4, 25}, {10, 55}};
    for (auto [plots, want] : cases) {
        d.haveGround = plots;
        EXPECT_EQ(d.GetWatchDiamond(), want) << plots;
    }
}

TEST_F(EconomyTest, ARowOutsideItsTableGivesZeroWithAWarning) {
    House(tables, 100, 1.5f);
    Roles({0, 20});
    Open0().set_peoplemulti(1.1f);
    GameData& d = Start();
    LogCapture log;
    // HOUSE holds one row, so id 1 is the first one past the end. With a count of 0 a valid row
    // would return its start value, so the 0 here comes from the missing row.
    EXPECT_EQ(d.GetHouseCapacityGold(1, 0), 0);
    EXPECT_EQ(d.GetHouseCost(-1, 0), 0);
    EXPECT_EQ(d.GetHouseCapacity(7, 3), 0.0f);
    EXPECT_EQ(d.GetRoleBasePower(2), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"HOUSE has no row"}), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"PERSON has no row 2"}), 1);
}

}  // namespace
}  // namespace wm::test
