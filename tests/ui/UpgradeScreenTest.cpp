// The building upgrade screen through taps: prices with the city multiplier, the reform gate,
// rows at their maximum, purchases, the bars, the model preview and what closing plays.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "engine/world/Animator.h"
#include "player/MoneySource.h"
#include "ui/PropertyItem.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"

namespace wm::test {
namespace {

// Drives the upgrade screen the way a player does: a test sets a plot's levels and the gold, opens
// the screen on that plot with Init, taps, and reads back texts, buttons, plot fields and phone
// events. The plot and gold come first, since the checks right after Init expect them already
// drawn. Rows are addressed by index: 0 to 2 raise pro0 to pro2, and 3 raises buildingLevel, the
// reform level that holds the other rows back. Bars move over time, so they are checked after some
// seconds have run.
const char* const kRow[UIShop2::kRows] = {"uiShop2/items0_capcity", "uiShop2/items1_consume", "uiShop2/items2_speed",
                                          "uiShop2/items3_change"};

struct UpgradeScreenTest : CoreLoopFixture {
    UIShop2* shop() const { return root->uiShop2.Get(); }
    Button* RowButton(int row) const { return Get<Button>(std::string(kRow[row]) + "/levelUp"); }
    std::string RowText(int row, const char* field) const { return TextOf(std::string(kRow[row]) + "/" + field); }
    // A share from 0 to 1 that moves with time, unlike the row's texts, so let the animation
    // finish before comparing it with an exact value.
    float Bar(int row) const { return Get<Image>(std::string(kRow[row]) + "/progress")->fillAmount(); }
    // Shown while the reform gate holds the row; a row at its maximum does not show it, although
    // its button is disabled too.
    bool Marker(int row) const { return Find(std::string(kRow[row]) + "/change")->activeSelf(); }
};

struct CityCase {
    int city;
    std::int64_t price;
};

// TEST_P needs the parameter interface beside the fixture; each case runs on a freshly built
// fixture, so no gold or level carries over.
class UpgradeCityTest : public UpgradeScreenTest, public ::testing::WithParamInterface<CityCase> {};

TEST_P(UpgradeCityTest, PricesCarryTheCityMultiplierTruncated) {
    data->curScene = GetParam().city;
    GroundItem* plot = Plot(2, 0);
    // Gold equal to the price tests the boundary: the row must still be open, and the purchase
    // must leave exactly 0.
    SetGold(GetParam().price);
    shop()->Init(plot->groundIndex);
    EXPECT_EQ(RowText(0, "levelUp/need"), std::to_string(GetParam().price));
    EXPECT_TRUE(RowButton(0)->interactable()) << "exactly affordable";
    Tap(std::string(kRow[0]) + "/levelUp");
    EXPECT_EQ(plot->pro0, 1);
    EXPECT_EQ(Money(MoneyType::Gold), 0);
    EXPECT_EQ(phone.LastEvent(), "shop_capacity 2");
}

INSTANTIATE_TEST_SUITE_P(Cities, UpgradeCityTest, ::testing::Values(CityCase{0, 101}, CityCase{1, 151}));

TEST_F(UpgradeScreenTest, RowsShowLevelValueGainAndPrice) {
    GroundItem* plot = Plot(2, 0);
    plot->pro0 = 2;
    plot->pro1 = 1;
    plot->pro2 = 4;
    SetGold(100000);
    shop()->Init(plot->groundIndex);
    // The three pro rows print their level as it is, at a tenth of the bar per level: level 2
    // gives LV:2 and 20%.
    EXPECT_EQ(RowText(0, "outText"), "LV:2");
    EXPECT_EQ(RowText(0, "progressText"), "20%");
    EXPECT_EQ(RowText(0, "capcity"), "Capacity:5.0 people");
    EXPECT_EQ(RowText(0, "capcityNext"), "+1.00");
    EXPECT_EQ(RowText(1, "capcity"), "Spend:100 each");
    EXPECT_EQ(RowText(1, "capcityNext"), "+0");
    EXPECT_EQ(RowText(2, "capcity"), "Service:8.0 s");
    // Service time improves by falling, so the gain carries a minus sign: 8.0 s goes to 7.5 s.
    EXPECT_EQ(RowText(2, "capcityNext"), "-0.5 s");
    EXPECT_EQ(RowText(2, "levelUp/need"), "70");
    // The change row prints buildingLevel plus one, so an unreformed plot at 0 reads LV:1 and 10%.
    EXPECT_EQ(RowText(3, "outText"), "LV:1");
    EXPECT_EQ(RowText(3, "progressText"), "10%");
    EXPECT_EQ(RowText(3, "capcity"), "Change");
    EXPECT_EQ(RowText(3, "levelUp/need"), "200");
    EXPECT_EQ(TextOf("uiShop2/tittle"), "#0");
    // The texts above are right at once, but the bars need this time to fill.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Bar(0), 0.2f);
    EXPECT_FLOAT_EQ(Bar(2), 0.4f);
}

TEST_F(UpgradeScreenTest, ARowAtLevelTenShowsMaxAndCannotBePressed) {
    GroundItem* plot = Plot(2, 0);
    // At reform level 0 the gate already holds a row at level 5; one reform keeps this case about
    // the maximum alone.
    plot->buildingLevel = 1;
    plot->pro0 = 10;
    SetGold(100000);
    shop()->Init(plot->groundIndex);
    Seconds(0.6f);
    EXPECT_EQ(RowText(0, "outText"), "LV:10");
    EXPECT_EQ(RowText(0, "progressText"), "100%");
    EXPECT_FLOAT_EQ(Bar(0), 1.0f);
    EXPECT_EQ(RowText(0, "levelUp/need"), "Max");
    EXPECT_FALSE(Find(std::string(kRow[0]) + "/levelUp/needIcon")->activeSelf()) << "no coin beside Max";
    // Row 1 still has a price, which shows that the coin is hidden per row and not for the whole
    // screen.
    EXPECT_TRUE(Find(std::string(kRow[1]) + "/levelUp/needIcon")->activeSelf());
    EXPECT_EQ(RowText(0, "capcityNext"), "+---/---");
    EXPECT_FALSE(RowButton(0)->interactable());
    EXPECT_TRUE(Get<Image>(std::string(kRow[0]) + "/levelUp")->grey);
    EXPECT_FALSE(Marker(0));
    Tap(std::string(kRow[0]) + "/levelUp");
    EXPECT_EQ(Money(MoneyType::Gold), 100000) << "a grey button takes no tap";
    plot->pro0 = 9;
    // The level was written straight into the plot and no time passes before the check, so the row
    // has to be redrawn by hand.
    shop()->UpdateColor();
    EXPECT_TRUE(Find(std::string(kRow[0]) + "/levelUp/needIcon")->activeSelf()) << "a price again, with its coin";
}

TEST_F(UpgradeScreenTest, TheLastReformLevelIsTheChangeRowsMaximum) {
    GroundItem* plot = Plot(2, 0);
    // Reform levels count from 0, so 9 is the tenth and last, shown as LV:10.
    plot->buildingLevel = 9;
    shop()->Init(plot->groundIndex);
    EXPECT_EQ(RowText(3, "outText"), "LV:10");
    EXPECT_EQ(RowText(3, "levelUp/need"), "Max");
    EXPECT_FALSE(RowButton(3)->interactable());
}

TEST_F(UpgradeScreenTest, TheReformLevelGatesEveryFiveLevelsEvenWithGold) {
    GroundItem* plot = Plot(2, 0);
    plot->pro1 = 5;
    // Far more gold than any price here, so a disabled button can only come from the gate.
    SetGold(100000);
    shop()->Init(plot->groundIndex);
    EXPECT_TRUE(Marker(1));
    EXPECT_FALSE(RowButton(1)->interactable());
    EXPECT_EQ(shop()->LevelUpPrice(1), -1) << "the auto-player sees the gate too";
    // Bypasses the button, so the gate must also hold inside LevelUp.
    shop()->LevelUp(1);
    EXPECT_EQ(plot->pro1, 5) << "a direct call is held by the gate as the button is";
    EXPECT_FALSE(Marker(0)) << "level 0 is below the gate";
    EXPECT_TRUE(RowButton(0)->interactable());

    // Row 3 is the way out of the gate: its reform costs 200 and frees row 1 at once, without
    // reopening the screen.
    Tap(std::string(kRow[3]) + "/levelUp");
    EXPECT_EQ(plot->buildingLevel, 1);
    EXPECT_EQ(Money(MoneyType::Gold), 100000 - 200);
    EXPECT_EQ(phone.LastEvent(), "shop_change 2");
    EXPECT_FALSE(Marker(1));
    ASSERT_TRUE(RowButton(1)->interactable());
    EXPECT_EQ(shop()->LevelUpPrice(1), 50);
    // Five purchases at 50 take the row from 5 to 10, leaving 100000 - 200 - 250 = 99550 gold.
    for (int i = 0; i < 5; ++i) Tap(std::string(kRow[1]) + "/levelUp");
    EXPECT_EQ(plot->pro1, 10);
    EXPECT_EQ(RowText(1, "levelUp/need"), "Max");
    EXPECT_EQ(Money(MoneyType::Gold), 100000 - 200 - 5 * 50);
}

TEST_F(UpgradeScreenTest, UnaffordableRowsTurnClickableAtThePeriodicSave) {
    GroundItem* plot = Plot(2, 0);
    SetGold(100);
    shop()->Init(plot->groundIndex);
    EXPECT_FALSE(RowButton(0)->interactable()) << "101 > 100";
    EXPECT_TRUE(RowButton(1)->interactable());
    // Brings the gold from 100 to exactly the 101 that row 0 costs, without going through the
    // shop.
    data->MoneyNotSave(MoneyType::Gold, 1, MoneySource::Developer);
    // Nothing tells the shop about the new gold here; the row has to notice it within this time.
    Seconds(1.1f);
    EXPECT_TRUE(RowButton(0)->interactable());
}

TEST_F(UpgradeScreenTest, APurchaseIsSavedWithThePlot) {
    GroundItem* plot = Plot(2, 0);
    SetGold(1000);
    shop()->Init(plot->groundIndex);
    Tap(std::string(kRow[2]) + "/levelUp");
    EXPECT_EQ(phone.LastEvent(), "shop_speed 2");
    // A separate object filled from the data, so the check sees what was stored and not the live
    // plot that the tap changed.
    GroundItem reread;
    data->GetGround(reread, plot->groundIndex);
    EXPECT_EQ(reread.pro2, 1);
    EXPECT_EQ(reread.buildingId, 0);
}

TEST_F(UpgradeScreenTest, SteppingToALowerBarWrapsAround) {
    GroundItem* a = Plot(2, 0);
    GroundItem* b = Plot(2, 1);
    a->pro0 = 8;
    b->pro0 = 3;
    shop()->Init(a->groundIndex);
    // The bar must have settled at 0.8 first, or the step below would start from some value on the
    // way there.
    Seconds(0.6f);
    ASSERT_FLOAT_EQ(Bar(0), 0.8f);
    EXPECT_TRUE(Get<Image>("uiShop2/leftObj")->grey);
    Tap("uiShop2/rightObj");
    EXPECT_EQ(shop()->curOpenItem, b);
    // Stops partway: a bar simply falling from 0.8 to 0.3 would be below 0.8 now, while one that
    // wraps is still climbing.
    Seconds(0.3f);
    EXPECT_GT(Bar(0), 0.8f) << "first up to the end";
    Seconds(0.8f);
    EXPECT_FLOAT_EQ(Bar(0), 0.3f);
    EXPECT_TRUE(Get<Image>("uiShop2/rightObj")->grey);
    // The arrow is grey at the last plot, so this tap must leave the open plot as it was.
    Tap("uiShop2/rightObj");
    EXPECT_EQ(shop()->curOpenItem, b) << "already the last";
    Tap("uiShop2/leftObj");
    EXPECT_EQ(shop()->curOpenItem, a);
}

TEST_F(UpgradeScreenTest, ThePreviewShowsLevelsAheadDarkWithAQuestionMark) {
    GroundItem* plot = Plot(2, 2);
    plot->buildingLevel = 1;
    shop()->Init(plot->groundIndex);
    Image* icon = Get<Image>("uiShop2/grayIcon");
    // The picture follows the model, not the reform level: levels 0 and 1 both show model 0, and
    // level 2 shows model 1.
    EXPECT_EQ(icon->sprite, "UI/Hourse/2/0");
    EXPECT_FALSE(Find("uiShop2/question")->activeSelf());
    // The preview opens on the plot's own reform level, 1, and the dot of the level being viewed
    // has the yellow sprite.
    EXPECT_EQ(Get<Image>("uiShop2/yellows/yellow1")->sprite, shop()->yellow);
    Tap("uiShop2/seeRight");
    EXPECT_EQ(shop()->yellowCurIndex, 2);
    EXPECT_EQ(icon->sprite, "UI/Hourse/2/1");
    EXPECT_TRUE(Find("uiShop2/question")->activeSelf());
    EXPECT_EQ(icon->color, glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Get<Image>("uiShop2/yellows/yellow1")->sprite, shop()->yellowGray);
    Tap("uiShop2/seeLeft");
    // Two steps back, from 2 through 1 to 0: levels already reached lose the question mark and the
    // dark tint.
    Tap("uiShop2/seeLeft");
    EXPECT_EQ(shop()->yellowCurIndex, 0);
    EXPECT_TRUE(Get<Image>("uiShop2/seeLeft")->grey);
    EXPECT_FALSE(Find("uiShop2/question")->activeSelf());
    EXPECT_EQ(icon->color, glm::vec4(1.0f));
    // Calls the method directly, so the limit must hold there and not just in the greyed arrow.
    for (int i = 0; i < 12; ++i) shop()->SeeModelRight();
    EXPECT_EQ(shop()->yellowCurIndex, PlanMgr::buildingMax);
    EXPECT_TRUE(Get<Image>("uiShop2/seeRight")->grey);
}

TEST_F(UpgradeScreenTest, ClosingPlaysTheModelChangeOnlyWhereTheModelChanged) {
    GroundItem* same = Plot(2, 0);    // reform 0 -> 1 keeps model 0
    GroundItem* changed = Plot(2, 1); // reform 0 -> 2 goes to model 1
    GroundItem* untouched = Plot(2, 2);
    SetGold(100000);
    shop()->Init(same->groundIndex);
    Tap(std::string(kRow[3]) + "/levelUp");
    // Moves to the second plot without closing, so a single close has to settle the changes of
    // both.
    Tap("uiShop2/rightObj");
    Tap(std::string(kRow[3]) + "/levelUp");
    Tap(std::string(kRow[3]) + "/levelUp");
    EXPECT_EQ(changed->buildingLevel, 2);
    EXPECT_EQ(shop()->stateArray, (std::vector<int>{0, 0, 0})) << "nothing plays before the close";
    const int asks = plan->guideAsks;
    Tap("uiShop2/btnClose");
    EXPECT_FALSE(IsOpen(shop()));
    // One entry per plot: 1 for a reform that kept its model, 2 for one that changed it, 0 for no
    // reform.
    EXPECT_EQ(shop()->stateArray, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(untouched->buildingLevel, 0);
    EXPECT_EQ(phone.Count("showInter"), 0);
    EXPECT_EQ(plan->guideAsks, asks + 1) << "a plain close lets the tutorial go on";
}

TEST_F(UpgradeScreenTest, ClosingAfterTheLevelRoseAsksForAnInterstitial) {
    GroundItem* plot = Plot(2, 0);
    shop()->Init(plot->groundIndex);
    // Must come after Init: the screen keeps the player level it opened with, and closing compares
    // the current level with it.
    data->GetExp(150);
    ASSERT_GT(data->level, shop()->playerLevel);
    // Taken just before the close, so that only a request made by closing would count.
    const int asks = plan->guideAsks;
    Tap("uiShop2/btnClose");
    EXPECT_FALSE(IsOpen(shop()));
    EXPECT_EQ(phone.Count("showInter"), 1);
    EXPECT_EQ(plan->guideAsks, asks) << "the tutorial waits";
}

TEST_F(UpgradeScreenTest, SellLeavesForTheSellScreenOfThatPlot) {
    GroundItem* plot = Plot(2, 3);
    shop()->Init(plot->groundIndex);
    Tap("uiShop2/btnSell");
    EXPECT_FALSE(IsOpen(shop()));
    EXPECT_TRUE(IsOpen(root->uiSell.Get()));
    // The sell screen must receive the very plot that was open, not just any plot of the street.
    EXPECT_EQ(root->uiSell->sellItem, plot);
}

}  // namespace
}  // namespace wm::test
