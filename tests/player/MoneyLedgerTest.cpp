// The money ledger: every change lands under its currency and source, by what the balance really
// moved, once per change, and it keeps following across a restart.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "player/MoneyLedger.h"
#include "player/MoneySource.h"

namespace wm::test {
namespace {

// Runs changes through a live GameData while a MoneyLedger follows it, then compares the ledger's
// totals with the expected amounts. The table test pairs each action with one currency and source
// to look up, and gives each row its own ledger. The restart test instead keeps one ledger across
// two GameData objects, so its totals add up. The last test needs no player state and only walks
// the source names.
struct MoneyLedgerTest : PlayerFixture {};

TEST_F(MoneyLedgerTest, EachChangeCountsUnderItsCurrencyAndSource) {
    struct Case {
        const char* name;
        std::function<void(GameData&)> act;
        int type;
        MoneySource source;
        // Both are amounts without a sign: a change of -30 is expected as spent 30, gained 0.
        std::int64_t gained, spent;
    };
    const std::vector<Case> cases = {
        {"street income not yet saved", [](GameData& d) { d.MoneyNotSave(Gold, 40, MoneySource::CustomerPayment); },
         Gold, MoneySource::CustomerPayment, 40, 0},
        {"a purchase",
         [](GameData& d) {
             d.SaveMoney(Gold, 100, MoneySource::Developer), d.SaveMoney(Gold, -30, MoneySource::ShopPurchase);
         },
         Gold, MoneySource::ShopPurchase, 0, 30},
        {"a spend beyond the balance counts what was there",
         [](GameData& d) {
             // The 5 is put in under another source, so ThiefCaught holds only the second change:
             // -9 against 5 moves 5.
             d.MoneyNotSave(Smile, 5, MoneySource::Developer), d.MoneyNotSave(Smile, -9, MoneySource::ThiefCaught);
         },
         Smile, MoneySource::ThiefCaught, 0, 5},
        {"a gain at the top counts what fitted",
         [](GameData& d) { d.money[Diamond] = INT64_MAX - 2, d.SaveMoney(Diamond, 10, MoneySource::StorePack); },
         Diamond, MoneySource::StorePack, 2, 0},
        {"the periodic save moves nothing", [](GameData& d) { d.SaveMoney(Gold, 0, MoneySource::PeriodicSave); }, Gold,
         MoneySource::PeriodicSave, 0, 0},
        {"another currency is another column", [](GameData& d) { d.SaveMoney(Diamond, 7, MoneySource::LevelUpAward); },
         Gold, MoneySource::LevelUpAward, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoneyLedger ledger;
        GameData& d = Restart();
        // Following starts before the action, so the change happens while the ledger is attached.
        ledger.Follow(&d);
        c.act(d);
        EXPECT_EQ(ledger.Gained(c.type, c.source), c.gained);
        EXPECT_EQ(ledger.Spent(c.type, c.source), c.spent);
    }
}

TEST_F(MoneyLedgerTest, FollowingTwiceCountsOnceAndARestartIsFollowed) {
    MoneyLedger ledger;
    GameData* first = &Start();
    ledger.Follow(first);
    // If the repeated call attached a second time, the sale of 10 below would count as 20.
    ledger.Follow(first);
    first->SaveMoney(Gold, 10, MoneySource::ShopSale);
    EXPECT_EQ(ledger.Gained(Gold, MoneySource::ShopSale), 10);
    GameData* second = &Restart();
    ledger.Follow(second);
    second->SaveMoney(Gold, 5, MoneySource::ShopSale);
    EXPECT_EQ(ledger.Gained(Gold, MoneySource::ShopSale), 15);
    EXPECT_EQ(ledger.Gained(7, MoneySource::ShopSale), 0);  // no such currency
}

TEST(MoneySourceNames, EverySourceHasItsOwnName) {
    std::vector<std::string_view> seen;
    for (int i = 0; i < kMoneySourceCount; ++i) {
        std::string_view name = MoneySourceName(MoneySource(i));
        SCOPED_TRACE(i);
        EXPECT_FALSE(name.empty());
        // Counted before the name is added, since otherwise it would find itself.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 0);
        seen.push_back(name);
    }
}

}  // namespace
}  // namespace wm::test
