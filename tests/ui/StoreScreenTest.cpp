// The store screens as the scene builds them, pressed by taps: pack prices coloured by the diamonds held,
// one closing notice for several packs, the smile store's shortage notice, the diamond store through the
// desktop's store sheet (bought, failed, cancelled), the free-diamond video, the time package's contents
// and the tabs between the stores.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "activities/UIFirstCost.h"
#include "activities/UIGiveDiamond.h"
#include "activities/UIGiveGold.h"
#include "activities/UIGivePower.h"
#include "activities/UILoading.h"
#include "activities/UIMoney3.h"
#include "activities/UITimePackage.h"
#include "activities/UIWatchGet.h"
#include "core/EasyCode.h"
#include "platform/DesktopHost.h"
#include "scene/StoreScreens.h"

namespace wm::test {
namespace {

// Every purchase here runs against a purchase table with computed prices and a desktop host that
// answers the store sheet as the fixture was told. Diamond-priced packs settle at the tap, while
// real-money purchases pass through the loading screen and the sheet before they are granted.
// Video rewards take a separate path and end through VideoEnds. Closing a store after a purchase
// opens a notice with the sum, so tests check the wallet first and the notice after.
struct StoreTest : CoreLoopFixture {
    DesktopHost* desktop = nullptr;

    // The default lets plain tests construct the fixture with a sheet that succeeds; a derived
    // fixture passes another answer.
    explicit StoreTest(DesktopHostOptions::Store store = DesktopHostOptions::Store::Ok) {
        // Row i costs 0.99 + i dollars or 6 + i yuan and rewards 10 * (i + 1), so a label or grant
        // reveals which row was used. The loop includes the first-purchase row itself.
        for (int i = 0; i <= HostCall::kFirstCostRow; ++i) {
            auto* row = tables.iap.add_items();
            row->set_productid("wendlemark.pack" + std::to_string(i));
            row->set_price(0.99f + float(i));
            row->set_pricecn(6.0f + float(i));
            row->set_reward(10 * (i + 1));
        }
        Text(167, "Purchase failed");
        Text(168, "Purchase cancelled");
        StoreScreens::Build(*root);
        DesktopHostOptions o;
        o.store = store;
        o.videoSeconds = 0.5f;
        desktop = DesktopHost::Install(o);
        // Set before the first frame, so the events of the tests go to the fixture's folder.
        desktop->analytics.path = folder.File("analytics.jsonl");
        Frames(1);
    }
    // The current host is global state, so it is cleared here and the next test does not find this
    // one.
    ~StoreTest() override { HostActivity::SetCurrent(nullptr); }

    // The path is tied to the gold store; packs of the smile store need their own lookup.
    wm::Text* PriceLabel(const std::string& pack) {
        return Get<wm::Text>("uiGiveGold/box/list/grid/" + pack + "/btn_buy/lb_number");
    }
    // The store sheet's buy button, a frame for its answer to arrive.
    void SheetBuys() {
        // A failed ASSERT leaves only this helper, not the calling test, whose later checks still
        // run.
        ASSERT_EQ(desktop->showing(), DesktopHost::Kind::Store);
        desktop->BuyProduct();
        Frames(2);
    }
};

TEST_F(StoreTest, PackPricesTurnAffordableTheMomentDiamondsArrive) {
    SetMoney(Diamond, 12);
    root->Open(root->uiGiveGold);
    Frames(1);
    // The label is fetched once and kept, so the later colour checks prove that the open store
    // recolours it without being reopened.
    wm::Text* price = PriceLabel("pack1");  // 150000 gold for 50 diamonds
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->text(), "50");
    EXPECT_EQ(price->color, PackStore::kShort);
    EXPECT_EQ(PriceLabel("pack0")->color, PackStore::kAffordable);  // 10
    Tap("uiGiveGold/box/list/grid/pack1/btn_buy");
    EXPECT_EQ(Money(Diamond), 12);
    EXPECT_EQ(Money(Gold), 0);
    EXPECT_FALSE(IsOpen(root->uiNotEnough.Get())) << "the gold store refuses silently";
    // No frame is stepped between the change and the check, so the colour has to follow within
    // SetMoney itself. 52 and 49 lie on either side of the price of 50.
    SetMoney(Diamond, 52);
    EXPECT_EQ(price->color, PackStore::kAffordable);
    SetMoney(Diamond, 49);
    EXPECT_EQ(price->color, PackStore::kShort);
}

TEST_F(StoreTest, TwoPacksBoughtGiveOneNoticeWithTheirSum) {
    SetMoney(Diamond, 25);
    root->Open(root->uiGiveGold);
    Tap("uiGiveGold/box/list/grid/pack0/btn_buy");
    Tap("uiGiveGold/box/list/grid/pack0/btn_buy");
    // Two packs at 10 diamonds leave 25 - 20 = 5, and each brings 20000 gold.
    EXPECT_EQ(Money(Diamond), 5);
    EXPECT_EQ(Money(Gold), 40000);
    EXPECT_EQ(root->uiGiveGold->buyNumber, 40000);
    // The notice waits for the store to close; opening it at each purchase would show two notices
    // instead of one sum.
    EXPECT_FALSE(IsOpen(root->uiMoney.Get()));
    Tap("uiGiveGold/box/btnClose");
    EXPECT_FALSE(root->uiGiveGold->node()->activeSelf());
    ASSERT_TRUE(IsOpen(root->uiMoney.Get()));
    EXPECT_EQ(root->uiMoney->textTip->text(), EasyCode::GetLongString(40000));
    // Opening again starts a new count.
    root->Close(root->uiMoney.Get());
    root->Open(root->uiGiveGold);
    EXPECT_EQ(root->uiGiveGold->buyNumber, 0);
}

TEST_F(StoreTest, SmilePacksWithTooFewDiamondsOpenTheNotEnoughNotice) {
    SetMoney(Diamond, 60);
    root->Open(root->uiGivePower);
    Tap("uiGivePower/box/list/grid/pack1/btn_buy");  // 600 for 50
    EXPECT_EQ(Money(Smile), 600);
    // 60 - 50 leaves 10, which is short of the 100 that the next pack costs.
    EXPECT_EQ(Money(Diamond), 10);
    Tap("uiGivePower/box/list/grid/pack2/btn_buy");  // 1500 for 100
    EXPECT_TRUE(IsOpen(root->uiNotEnough.Get()));
    EXPECT_EQ(root->uiNotEnough->type, int(Diamond));
    EXPECT_EQ(Money(Diamond), 10);
    root->Close(root->uiNotEnough.Get());
    Tap("uiGivePower/box/btnClose");
    ASSERT_TRUE(IsOpen(root->uiMoney3.Get()));
    // The refused pack must not enter the sum, which would then read 2100.
    EXPECT_EQ(root->uiMoney3->textTip->text(), "600");
}

TEST_F(StoreTest, ADiamondPackComesThroughTheStoreSheetWithItsPriceShown) {
    root->Open(root->uiGiveDiamond);
    Frames(1);
    // Item 3 uses row 3: 0.99 + 3 = 3.99 dollars and 10 * 4 = 40 diamonds.
    EXPECT_EQ(TextOf("uiGiveDiamond/box/list/grid/item3/btn_buy/lb_number"), "$3.99");
    EXPECT_EQ(TextOf("uiGiveDiamond/box/list/grid/item3/icon_power/lb_number"), "40");
    Tap("uiGiveDiamond/box/list/grid/item3/btn_buy");
    // The loading screen stands from the tap until the sheet has answered.
    EXPECT_TRUE(IsOpen(root->uiLoading.Get()));
    SheetBuys();
    EXPECT_EQ(Money(Diamond), 40);
    EXPECT_FALSE(IsOpen(root->uiLoading.Get()));
    // The fixture gives no text for id 166, and such an id shows as # and its number.
    EXPECT_EQ(TipShown(), "#166") << root->uiTip->node()->activeSelf();
    Tap("uiGiveDiamond/box/btnClose");
    ASSERT_TRUE(IsOpen(root->uiMoney2.Get()));
    EXPECT_EQ(root->uiMoney2->textTip->text(), "40");
}

TEST_F(StoreTest, ChinesePricesAreInYuan) {
    // Switched before the store opens, so the labels are filled in the new language. Rows 0 and 2
    // give 6 + 0 and 6 + 2.
    LanguageMgr::Instance->ChangeLanguage(LanguageMgr::cn);
    root->Open(root->uiGiveDiamond);
    EXPECT_EQ(TextOf("uiGiveDiamond/box/list/grid/item0/btn_buy/lb_number"), "¥6");
    EXPECT_EQ(TextOf("uiGiveDiamond/box/list/grid/item2/btn_buy/lb_number"), "¥8");
}

struct SheetAnswer : StoreTest, ::testing::WithParamInterface<DesktopHostOptions::Store> {
    // GetParam is static and already set when the fixture is constructed, so it can be used before
    // the parameter base is initialised.
    SheetAnswer() : StoreTest(GetParam()) {}
};

TEST_P(SheetAnswer, AFailedOrCancelledSheetGrantsNothing) {
    root->Open(root->uiGiveDiamond);
    Tap("uiGiveDiamond/box/list/grid/item0/btn_buy");
    SheetBuys();
    EXPECT_EQ(Money(Diamond), 0);
    // A count raised at the tap instead of at the grant would show here and bring up a false
    // notice on closing.
    EXPECT_EQ(root->uiGiveDiamond->buyNumber, 0);
    EXPECT_FALSE(IsOpen(root->uiLoading.Get()));
    EXPECT_EQ(TipShown(), GetParam() == DesktopHostOptions::Store::Fail ? "Purchase failed" : "Purchase cancelled");
    Tap("uiGiveDiamond/box/btnClose");
    EXPECT_FALSE(IsOpen(root->uiMoney2.Get())) << "nothing bought, no notice";
}

// Runs the test above once for each answer; the values reach the fixture's constructor.
INSTANTIATE_TEST_SUITE_P(Store, SheetAnswer,
                         ::testing::Values(DesktopHostOptions::Store::Fail, DesktopHostOptions::Store::Cancel));

TEST_F(StoreTest, TheFreeVideoPaysFivePerPlotPlusFiveAtLeastTwenty) {
    struct Case {
        int plots;
        std::int64_t diamonds;
    };
    // 2 plots give 2 * 5 + 5 = 15, raised to 20; 5 plots give 5 * 5 + 5 = 30. Both cases share one
    // fixture, so the balance is reset at the start and the open screens are closed at the end.
    for (const Case c : {Case{2, 20}, Case{5, 30}}) {
        SCOPED_TRACE(c.plots);
        data->haveGround = c.plots;
        SetMoney(Diamond, 0);
        root->Open(root->uiGiveDiamond);
        Frames(1);
        EXPECT_EQ(TextOf("uiGiveDiamond/box/list/grid/item1/icon_power/lb_number"), std::to_string(c.diamonds));
        Tap("uiGiveDiamond/box/list/grid/item1/btn_buy");
        ASSERT_TRUE(IsOpen(root->uiWatchGet.Get()));
        EXPECT_EQ(root->uiWatchGet->diamond->text(), "X" + std::to_string(c.diamonds));
        Tap("uiWatchGet/box/btnWatch");
        EXPECT_FALSE(IsOpen(root->uiWatchGet.Get()));
        // The phone's count runs on through the loop, hence one request in the first case and two
        // in the second.
        EXPECT_EQ(phone.Count("showReward"), c.plots == 2 ? 1 : 2);
        EXPECT_EQ(Money(Diamond), 0) << "nothing before the video is watched";
        VideoEnds(true);
        EXPECT_EQ(Money(Diamond), c.diamonds);
        ASSERT_TRUE(IsOpen(root->uiMoney2.Get()));
        EXPECT_EQ(root->uiMoney2->textTip->text(), std::to_string(c.diamonds));
        while (!root->openList.empty()) root->Close(root->openList.back().Get());
        Frames(1);
    }
}

TEST_F(StoreTest, AVideoClosedEarlyPaysNoDiamonds) {
    // Opened directly, without passing through the diamond store.
    root->Open(root->uiWatchGet);
    Tap("uiWatchGet/box/btnWatch");
    VideoEnds(false);
    EXPECT_EQ(Money(Diamond), 0);
    EXPECT_FALSE(IsOpen(root->uiMoney2.Get()));
}

TEST_F(StoreTest, TheTimePackageShowsSixHundredSecondsOfTheIncomeOfTheMoment) {
    Plot(2, 0);
    Plot(2, 1);
    const std::int64_t perSecond = plan->UpdateGetSecond();
    // With no income both sides of the gold checks would be 0 and prove nothing.
    ASSERT_GT(perSecond, 0);
    root->Open(root->uiTimePackage);
    EXPECT_EQ(root->uiTimePackage->coin->text(), EasyCode::GetLongString(600 * perSecond));
    // This amount is not a table reward, as those run from 10 in steps of 10 by row.
    EXPECT_EQ(root->uiTimePackage->diamonds->text(), "350");
    EXPECT_EQ(root->uiTimePackage->sellBtn->text(), "$0.99");
    // The title drops in after half a second and rests over the card's top.
    EXPECT_FALSE(root->uiTimePackage->title->activeSelf());
    Seconds(1.0f);
    EXPECT_TRUE(root->uiTimePackage->title->activeSelf());
    EXPECT_NEAR(root->uiTimePackage->title->localPosition().y, UITimePackage::kTitleY, 0.01f);
    Tap("uiTimePackage/box/sellBtn");
    // The row is recorded at the tap, before the sheet answers.
    EXPECT_EQ(host->payIndex, HostCall::kTimePackageRow);
    SheetBuys();
    EXPECT_EQ(Money(Diamond), 350);
    EXPECT_EQ(Money(Gold), 600 * perSecond);
    EXPECT_FALSE(IsOpen(root->uiTimePackage.Get()));
    EXPECT_NEAR(root->uiTimePackage->box->localScale().x, 1.0f, 1e-5f) << "the box starts over next time";
}

TEST_F(StoreTest, TheFirstPurchasePackCountsDownToMidnightAndBuysItsOwnRow) {
    // From 21:30:15 to 24:00:00 is 2 hours, 29 minutes and 45 seconds. The #260 before it is a
    // text id the fixture leaves unset.
    engine.clock.SetText("2026-12-23 21:30:15");
    root->Open(root->uiFirstCost);
    Frames(1);
    EXPECT_EQ(root->uiFirstCost->timeCount->text(), "#260" + std::string("02:29:45"));
    // The price is 0.99 + 11, so the label comes from row 11, the last one the fixture adds.
    EXPECT_EQ(root->uiFirstCost->price->text(), "$11.99");
    Tap("uiFirstCost/box/btnFirstCost");
    EXPECT_EQ(host->payIndex, HostCall::kFirstCostRow);
    SheetBuys();
    EXPECT_EQ(PlayerPrefs::GetInt("firstCost", 0), 1);
    EXPECT_TRUE(data->buyDouble);
    // This pack grants the lasting double and not its row's diamond reward, so the balance stays
    // at 0.
    EXPECT_EQ(Money(Diamond), 0);
    EXPECT_FALSE(IsOpen(root->uiFirstCost.Get()));
}

TEST_F(StoreTest, TheTabsSwitchStoresAndTheStoreLeftTellsWhatWasBought) {
    SetMoney(Diamond, 100);
    root->Open(root->uiGiveGold);
    Tap("uiGiveGold/box/list/grid/pack0/btn_buy");
    // Switching by tab must leave the old store the way its close button does, or the gold bought
    // would go untold.
    Tap("uiGiveGold/box/tabSmile");
    EXPECT_FALSE(root->uiGiveGold->node()->activeSelf());
    EXPECT_TRUE(IsOpen(root->uiGivePower.Get()));
    EXPECT_TRUE(IsOpen(root->uiMoney.Get())) << "the gold bought is told";
    Tap("uiGivePower/box/tabDiamond");
    EXPECT_TRUE(IsOpen(root->uiGiveDiamond.Get()));
    EXPECT_FALSE(IsOpen(root->uiGivePower.Get()));
    // Treating this tab like the others would close the store it belongs to.
    Tap("uiGiveDiamond/box/tabDiamond");
    EXPECT_TRUE(IsOpen(root->uiGiveDiamond.Get())) << "the open store's own tab does nothing";
}

}  // namespace
}  // namespace wm::test
