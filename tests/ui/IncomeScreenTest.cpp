// The offline income screen: rows per earning building, the four-hour cap, the level factor,
// smile coins, the video double, the collect event, the 120-second opening threshold and a
// device clock set back.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "engine/core/LocalClock.h"
#include "engine/ui/GridLayoutGroup.h"
#include "ui/LoginItem.h"
#include "ui/UIIncome.h"

namespace wm::test {
namespace {

// Runs the offline income screen inside the fixture's scene. A test fills the house and level
// tables, places plots, puts an absence on record and opens the screen, then reads its fields, its
// texts and the money after the collect button. Two prepared building kinds keep the sums
// predictable, one with a fixed rate and one with no income. Tables, plots and absence are in
// place before Open, because the totals are read straight after it. The threshold cases instead
// pause and resume the game with the clock moved in between.
constexpr int kSteady = 5;  // a kind that earns exactly 1.4 gold a second before the / 20
constexpr int kIdle = 4;    // a kind with no capacity: earns nothing

struct IncomeScreenTest : CoreLoopFixture {
    IncomeScreenTest() {
        // Capacity 2, earning 1 and time 1 give 2 x 1 x 0.7 / 1 = 1.4 gold a second. The fields
        // set to zero add nothing to that, so expected values can be worked out by hand.
        auto* steady = tables.house.mutable_items(kSteady);
        steady->set_capacitystart(2);
        steady->set_capcity(0.0f);
        steady->set_earningstart(1);
        steady->set_timestart(1);
        steady->set_waittime(0.0f);
        tables.house.mutable_items(kIdle)->set_capacitystart(0);
        tables.house.mutable_items(kIdle)->set_capcity(0.0f);
    }
    UIIncome* income() const { return root->uiIncome.Get(); }
    // Stores the moment of leaving as a text stamp the given number of seconds behind the engine's
    // clock, so no test has to wait. A negative value puts the stamp ahead of the clock.
    void AwayFor(double seconds) {
        PlayerPrefs::SetString("OfflineTime", LocalClock::Format(std::time_t(engine.clock.NowSeconds() - seconds)));
    }
    // Keeps the order of the grid's children. Check the size before indexing, since a building
    // without income leaves no row.
    std::vector<LoginItem*> Rows() const {
        std::vector<LoginItem*> rows;
        for (const auto& c : income()->grid->children())
            rows.push_back(c->GetComponent<LoginItem>());
        return rows;
    }
};

TEST_F(IncomeScreenTest, EachEarningBuildingGetsARowAndTheLevelFactorScalesTheTotal) {
    tables.level.mutable_items(0)->set_offline(1.5f);
    Plot(2, kSteady);
    Plot(2, kIdle);
    Plot(2);
    AwayFor(14290);  // 14290 s x 2 x 1 x 0.7 = 20006 -> 1000 after the / 20
    root->Open(root->uiIncome);
    ASSERT_TRUE(IsOpen(income()));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "no row for the idle kind or the empty plot";
    EXPECT_EQ(rows[0]->income->text(), "1.5K") << "a row shows what it adds to the total";
    EXPECT_EQ(rows[0]->buildingLevel->text(), "1");
    EXPECT_EQ(rows[0]->buildingName->text(), "#5");
    const auto* layout = income()->grid->GetComponent<GridLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(RectTransform::Of(income()->grid.Get())->sizeDelta().y, layout->cellSize.y + layout->spacing.y)
        << "one cell tall";
    EXPECT_EQ(income()->income, 1500);
    // The texts are shortened while the field keeps the full number: 1500 reads 1.5K, and the
    // video offer shows twice that.
    EXPECT_EQ(TextOf("uiIncome/btnGet/incomeAll"), "1.5K");
    EXPECT_EQ(TextOf("uiIncome/adBtn/incomeDouble"), "3.0K");
    // 14290 s is 3 h 58 min 10 s, and the text drops the odd seconds.
    EXPECT_EQ(TextOf("uiIncome/offlineTime"), "0d3h58m");
    EXPECT_EQ(income()->smile, 21) << "1429 x 1 customer x 0.015";
    Tap("uiIncome/btnGet");
    EXPECT_FALSE(IsOpen(income()));
    EXPECT_EQ(Money(MoneyType::Gold), 1500);
    EXPECT_EQ(Money(MoneyType::Smile), 21);
    // Collected smile coins count as experience too, so the same 21 appears in both.
    EXPECT_EQ(data->exp, 21);
    EXPECT_EQ(root->uiMoney->textTip->text(), "1.5K");
    EXPECT_FALSE(root->uiMoney->effect1->activeSelf());
    EXPECT_EQ(phone.LastEvent(), "offline_collect 1500");
}

// The rows and the total agree: each row shows its share with the level's factor, rounded as
// the total counts it, and the notice after collecting shows the gold that was paid.
TEST_F(IncomeScreenTest, TheRowsAddUpToTheTotalAndTheNoticeShowsWhatWasPaid) {
    tables.level.mutable_items(0)->set_offline(0.67f);
    Plot(2, kSteady);
    Plot(2, kSteady);
    Plot(2, kSteady);
    AwayFor(14290);  // 1000 a shop before the factor; x 0.67 = 670 each
    root->Open(root->uiIncome);
    ASSERT_TRUE(IsOpen(income()));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    for (const LoginItem* row : rows) EXPECT_EQ(row->income->text(), "670");
    EXPECT_EQ(income()->income, 3 * 670);
    EXPECT_EQ(TextOf("uiIncome/btnGet/incomeAll"), "2.0K");
    // Starting from 5 rather than 0 proves that collecting adds to the gold already held instead
    // of replacing it.
    SetGold(5);
    Tap("uiIncome/btnGet");
    EXPECT_EQ(Money(MoneyType::Gold), 5 + 2010);
    EXPECT_EQ(root->uiMoney->textTip->text(), "2.0K");
    income()->Get();  // a second press that arrives after the close
    EXPECT_EQ(Money(MoneyType::Gold), 5 + 2010) << "collected once";
}

TEST_F(IncomeScreenTest, TenHoursAwayPayFourHoursButShowTheWholeTime) {
    Plot(2, kSteady);
    AwayFor(10 * 3600 + 7 * 60);
    root->Open(root->uiIncome);
    // 10 h 7 min is 36420 s. The pay is worked out from the capped 14400, the text from the full
    // absence.
    EXPECT_EQ(income()->offlineSec, 14400.0);
    EXPECT_EQ(TextOf("uiIncome/offlineTime"), "0d10h7m");
    // The product is cut to a whole number before the integer division. 0.7f lies just under 0.7,
    // so 28800 x 0.7f is cut to 20159 and gives 1007; an exact 0.7 would give 20160 and 1008. The
    // expectation has to use the float as well.
    EXPECT_EQ(income()->income, std::int64_t(14400.0 * 2 * 1 * double(0.7f) / 1) / 20);
    EXPECT_EQ(income()->smile, 21) << "1440 x 0.015 = 21.6";
}

TEST_F(IncomeScreenTest, AVideoDoublesTheGoldAndTheNoticeKnows) {
    Plot(2, kSteady);
    AwayFor(14290);
    root->Open(root->uiIncome);
    Tap("uiIncome/adBtn");
    // A video that ends without its reward leaves the gold as it was and the button in place, so
    // the player can try again.
    VideoEnds(false);
    EXPECT_EQ(income()->income, 1000);
    EXPECT_TRUE(Find("uiIncome/adBtn")->activeSelf());
    Tap("uiIncome/adBtn");
    EXPECT_EQ(income()->income, 1000) << "nothing before the video ends";
    VideoEnds(true);
    EXPECT_EQ(income()->income, 2000);
    EXPECT_FALSE(Find("uiIncome/adBtn")->activeSelf());
    Tap("uiIncome/btnGet");
    EXPECT_EQ(Money(MoneyType::Gold), 2000);
    EXPECT_EQ(root->uiMoney->textTip->text(), "2.0K");
    EXPECT_TRUE(root->uiMoney->effect1->activeSelf()) << "the doubled effect";
}

TEST_F(IncomeScreenTest, NothingEarnedClosesAtOnce) {
    Plot(2, kIdle);
    AwayFor(3600);
    root->Open(root->uiIncome);
    EXPECT_FALSE(IsOpen(income()));
    EXPECT_FALSE(income()->node()->activeSelf());
    EXPECT_EQ(Money(MoneyType::Gold), 0);
}

TEST_F(IncomeScreenTest, AtTheLastLevelNoSmileCoinsAreGiven) {
    // The last level has no next level whose experience could limit the coins, so the 21 that this
    // absence earns elsewhere becomes 0.
    data->level = kLevels - 1;
    Plot(2, kSteady);
    AwayFor(14290);
    root->Open(root->uiIncome);
    EXPECT_EQ(income()->smile, 0);
    EXPECT_EQ(TextOf("uiIncome/smileText"), "0");
}

TEST_F(IncomeScreenTest, SmileCoinsStopAtTheExperienceOfTheNextLevel) {
    // The player is at level 0, so row 1 holds the limit: 21 coins would be earned and 10 are
    // given.
    tables.level.mutable_items(1)->set_exp(10);
    Plot(2, kSteady);
    AwayFor(14290);
    root->Open(root->uiIncome);
    EXPECT_EQ(income()->smile, 10);
}

TEST_F(IncomeScreenTest, AClockSetBackGivesNothingAndTakesNothing) {
    Plot(2, kSteady);
    SetGold(700);
    AwayFor(-5000);  // the stamp lies in the future of the device clock
    // The plain difference would be -5000 s. It has to come out as zero, or the income would turn
    // negative and eat into the 700 gold.
    EXPECT_EQ(income()->GetOfflineSecond(), 0.0);
    root->Open(root->uiIncome);
    EXPECT_EQ(income()->offlineSec, 0.0);
    EXPECT_FALSE(IsOpen(income()));
    EXPECT_EQ(Money(MoneyType::Gold), 700);
}

struct ThresholdCase {
    double away;
    bool opens;
};

class IncomeThresholdTest : public IncomeScreenTest, public ::testing::WithParamInterface<ThresholdCase> {};

// Both cases earn something: 119 s and 120 s each come to 8 gold after the / 20. The shorter
// absence therefore stays shut because of the threshold and not because there is nothing to
// collect.
TEST_P(IncomeThresholdTest, ComingBackOpensTheScreenFrom120Seconds) {
    Plot(2, kSteady);
    plan->OnApplicationPause(true);
    engine.clock.Advance(GetParam().away);
    plan->OnApplicationPause(false);
    EXPECT_EQ(IsOpen(income()), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Seconds, IncomeThresholdTest, ::testing::Values(ThresholdCase{119, false}, ThresholdCase{120, true}));

}  // namespace
}  // namespace wm::test
