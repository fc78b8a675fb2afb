// Sale offers, plot doubles and the all-shop double across a restart, through the frame loop.
#include <gtest/gtest.h>

#include "activities/UISetting.h"
#include "engine/store/PlayerPrefs.h"
#include "ui/UIGuideView.h"
#include "ui/UIRoot.h"
#include "street/StreetEventsFixture.h"

namespace wm::test {
namespace {

// Follows sale offers through their cycle by reading the street's saleState next to each plot's
// flags and overlay. In these tests 0 is an offer waiting for a tap, 1 the wait for the next
// offer, and 2 an offer held by the tutorial or a double that is running. The constructor builds a
// UI root with a hidden guide and a hidden settings screen, and marks the tutorial as shown, so a
// test that wants the tutorial must set pickCoin back to 0. Saved values carry over StartStreet,
// which stands for the next run of the app.
class StreetSalesTest : public StreetEventsFixture {
protected:
    StreetSalesTest() {
        Node* ui = scene.CreateNode("UIRoot");
        root = ui->AddComponent<UIRoot>();
        guide = ui->AddChild("uiGuideView")->AddComponent<UIGuideView>();
        guide->node()->SetActive(false);
        root->uiGuideView = guide;
        setting = ui->AddChild("uiSetting")->AddComponent<UISetting>();
        setting->node()->SetActive(false);
        PlanMgr::allDouble = false;
        PlayerPrefs::SetInt("pickCoin", 1);  // the sale tutorial was shown
    }
    UIRoot* root = nullptr;
    UIGuideView* guide = nullptr;
    UISetting* setting = nullptr;

    // AddShop numbers the plots in the order they are added, so the result also indexes plots. It
    // is -1 while no plot waits for a tap.
    int OfferedPlot() const {
        for (auto* p : plots)
            if (p->couldClick) return p->groundIndex;
        return -1;
    }
};

TEST_F(StreetSalesTest, FirstOfferGoesToTheFirstPlotOfTheFirstTypeAndStartsTheTutorial) {
    PlayerPrefs::SetInt("pickCoin", 0);
    // The later introductions were seen, so the once-a-second check leaves the offer's own step.
    for (const char* key : {"saleGuide", "morePeopleGuide", "luckyGuide", "TimePackageFirst"}) PlayerPrefs::SetInt(key, 1);
    AddShop(3);
    AddShop(1);
    AddShop(1);
    AddShop(3);
    // On a timeout SecondsUntil returns its limit plus one, here 31, so the check on the next line
    // also fails when no offer comes.
    const float at = SecondsUntil([&] { return OfferedPlot() >= 0; }, 30.0f);
    EXPECT_NEAR(at, 20.0f, 0.05f);
    EXPECT_EQ(OfferedPlot(), 0);  // type 3 came first along the street
    // An ordinary offer leaves 0 here. With the tutorial open the state is already 2, before the
    // shop has been tapped.
    EXPECT_EQ(street->saleState, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("pickCoin"), 1);
    EXPECT_FLOAT_EQ(plots[0]->ui->sale->fillAmount(), 1.0f);
    EXPECT_TRUE(plots[0]->ui->saleObj->activeSelf());
    // The tutorial points at the shop; its tap takes the offer.
    ASSERT_EQ(guide->guideCur, 8);
    EXPECT_EQ(guide->tinkerUp, glm::vec2(0.0f, 100.0f));
    // Stands for the player's tap on the step, which must have the same effect as a tap on the
    // shop itself.
    guide->Btn();
    EXPECT_TRUE(plots[0]->isDouble);
    EXPECT_FALSE(plots[0]->couldClick);
}

TEST_F(StreetSalesTest, FirstOfferOverAnOpenScreenWaitsForATapWithoutTheTutorial) {
    PlayerPrefs::SetInt("pickCoin", 0);
    AddShop(0);
    // An open screen keeps the tutorial from starting, but the offer is still placed.
    root->Open(setting);
    Seconds(20.1f);
    EXPECT_TRUE(plots[0]->couldClick);
    EXPECT_EQ(street->saleState, 0);
    EXPECT_EQ(guide->guideCur, -1);
    // Still 0, so the tutorial has not been used up by an offer that could not show it.
    EXPECT_EQ(PlayerPrefs::GetInt("pickCoin"), 0);
}

TEST_F(StreetSalesTest, OfferNotTakenIsWithdrawnAfterTenSecondsAndTheNextComesTwentyLater) {
    AddShop(0);
    AddShop(2);
    ASSERT_NEAR(SecondsUntil([&] { return OfferedPlot() >= 0; }, 30.0f), 20.0f, 0.05f);
    EXPECT_EQ(street->saleState, 0);
    // Either shop may get the offer, so the test looks up which one did instead of expecting a
    // fixed plot.
    GroundItem* offered = plots[std::size_t(OfferedPlot())];
    const float gone = SecondsUntil([&] { return OfferedPlot() < 0; }, 30.0f);
    EXPECT_NEAR(gone, 10.0f, 0.05f);
    EXPECT_EQ(street->saleState, 1);
    EXPECT_FLOAT_EQ(offered->ui->sale->fillAmount(), 0.0f);
    EXPECT_FALSE(offered->ui->saleObj->activeSelf());
    // The 20 s count from the withdrawal, which puts the second offer about 50 s after the start:
    // 20 + 10 + 20.
    EXPECT_NEAR(SecondsUntil([&] { return OfferedPlot() >= 0; }, 30.0f), 20.0f, 0.05f);
}

TEST_F(StreetSalesTest, TakenOfferPaysDoubleForThePlotsOwnLengthThenOffersResume) {
    GroundItem* shop = AddShop(0);
    ASSERT_LE(SecondsUntil([&] { return shop->couldClick; }, 30.0f), 21.0f);
    shop->Click();
    EXPECT_TRUE(shop->isDouble);
    EXPECT_FALSE(shop->couldClick);
    EXPECT_EQ(street->saleState, 2);
    // The sale view's animator holds 21 while the plot pays double and goes back to 20 when that
    // ends.
    EXPECT_EQ(SaleState(shop), 21);
    EXPECT_TRUE(shop->balloon->activeSelf());
    EXPECT_FALSE(shop->ui->saleObj->activeSelf());
    Seconds(1.5f);
    EXPECT_NEAR(shop->ui->sale->fillAmount(), 0.5f, 0.02f);  // 1.5 of 3 s left
    const float ended = SecondsUntil([&] { return !shop->isDouble; }, 10.0f);
    // The 1.5 s already stepped are added back, so the sum is the whole length of the double.
    EXPECT_NEAR(1.5f + ended, shop->doubleSecMax, 0.05f);
    EXPECT_EQ(street->saleState, 1);
    EXPECT_EQ(SaleState(shop), 20);
    EXPECT_FALSE(shop->balloon->activeSelf());
    EXPECT_FLOAT_EQ(shop->ui->sale->fillAmount(), 0.0f);
    shop->Click();  // nothing waits any more
    EXPECT_FALSE(shop->isDouble);
    // The wait for the next offer starts when the double ends, not when the offer was taken.
    EXPECT_NEAR(SecondsUntil([&] { return shop->couldClick; }, 30.0f), 20.0f, 0.05f);
}

TEST_F(StreetSalesTest, ClosedSaleLockPlacesNoOfferButKeepsTheTimerCycling) {
    // The other tests add no levelopen row and do get offers, so this row is what closes sales
    // here.
    tables.levelopen.add_items()->set_saleopen(5);
    AddShop(0);
    Seconds(65.0f);
    EXPECT_EQ(OfferedPlot(), -1);
    EXPECT_EQ(street->saleState, 1);
    // The timer counts down from 20. After the reset at 60 s another 5 s have passed, which leaves
    // 15.
    EXPECT_NEAR(street->generateDoubleTime, 15.0f, 0.05f);  // reset at 20, 40 and 60 s
}

TEST_F(StreetSalesTest, OfferWithNoShopOnTheStreetJustRunsOut) {
    // The street enters the offer state even with no plot to put the offer on, and the usual 10 s
    // later it leaves that state again.
    Seconds(20.1f);
    EXPECT_EQ(street->saleState, 0);
    Seconds(10.0f);
    EXPECT_EQ(street->saleState, 1);
}

TEST_F(StreetSalesTest, SellingADoubledShopLetsOffersComeBack) {
    GroundItem* shop = AddShop(0);
    ASSERT_LE(SecondsUntil([&] { return shop->couldClick; }, 30.0f), 21.0f);
    shop->Click();
    // Without a countdown of its own the plot can't report the end of its double, so the street
    // has to notice that no doubled shop is left. Otherwise saleState would stay at 2 and block
    // further offers.
    shop->buildingId = -1;  // sold while doubled: its countdown never runs again
    shop->isDouble = false;
    Frames(1);
    EXPECT_EQ(street->saleState, 1);
}

TEST_F(StreetSalesTest, AllShopDoubleJoinsBuiltPlotsAndEndsAfterTwoMinutes) {
    GroundItem* a = AddShop(0);
    GroundItem* b = AddShop(1);
    street->DoubleSale(false);
    EXPECT_TRUE(PlanMgr::allDouble);
    EXPECT_FLOAT_EQ(street->GetEarning(), 2.0f);
    for (GroundItem* p : {a, b}) {
        EXPECT_TRUE(p->isDouble);
        // The plot takes the shared two minutes in place of its own much shorter length.
        EXPECT_FLOAT_EQ(p->doubleSec, 120.0f);
        EXPECT_EQ(SaleState(p), 21);
        EXPECT_FALSE(p->ui->sale->node()->activeSelf());
    }
    EXPECT_EQ(street->saleState, 2);
    Seconds(60.0f);
    street->DoubleSale(true);  // already running: not extended
    // A restarted double would read 0 here and end at 180 s instead of 120.
    EXPECT_NEAR(street->allDoubleElapsed(), 60.0f, 0.05f);
    const float ended = SecondsUntil([] { return !PlanMgr::allDouble; }, 120.0f);
    EXPECT_NEAR(60.0f + ended, 120.0f, 0.05f);
    EXPECT_FLOAT_EQ(street->GetEarning(), 1.0f);
    Frames(1);  // each plot ends its own double in the next frame
    EXPECT_FALSE(a->isDouble);
    EXPECT_FALSE(b->isDouble);
    EXPECT_EQ(street->saleState, 1);
}

TEST_F(StreetSalesTest, AllShopDoubleResumesAfterARestartWithItsTimeLeft) {
    AddShop(0);
    street->DoubleSale(false);
    Seconds(30.0f);
    engine.Pause(true);  // the app goes to the background and is killed there
    EXPECT_EQ(PlayerPrefs::GetInt("doubleSave"), 1);
    // What is saved is the time already used, not the time left, so a resumed double has 120 - 30
    // = 90 s to go.
    EXPECT_NEAR(PlayerPrefs::GetFloat("doubleTimeCountSave"), 30.0f, 0.05f);

    engine.Pause(false);
    StartStreet();  // the next run
    EXPECT_TRUE(PlanMgr::allDouble);
    EXPECT_NEAR(street->allDoubleElapsed(), 30.0f, 0.05f);
    const float left = SecondsUntil([] { return !PlanMgr::allDouble; }, 200.0f);
    EXPECT_NEAR(left, 90.0f, 0.05f);
    // Saving after the end must clear both values, or the next run would resume a double that is
    // over.
    street->SaveAllDouble();
    EXPECT_EQ(PlayerPrefs::GetInt("doubleSave"), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("doubleTimeCountSave"), 0.0f);
}

TEST_F(StreetSalesTest, SavedDoubleThatIsNotRunningOrIsCorruptStartsClean) {
    struct Case {
        int running;
        float count;
        bool expectRunning;
    };
    // With the flag at 0 the saved 55 s are ignored. With the flag at 1 a count of -20 is taken as
    // 0, as it would otherwise stretch the double to 140 s.
    for (Case c : {Case{0, 55.0f, false}, Case{1, -20.0f, true}}) {
        PlayerPrefs::SetInt("doubleSave", c.running);
        PlayerPrefs::SetFloat("doubleTimeCountSave", c.count);
        StartStreet();
        EXPECT_EQ(PlanMgr::allDouble, c.expectRunning);
        EXPECT_NEAR(street->allDoubleElapsed(), 0.0f, 0.02f);  // at most the start frame ran
    }
}

TEST_F(StreetSalesTest, OfferAfterAnAllShopDoubleShowsItsFillAgain) {
    GroundItem* shop = AddShop(0);
    street->DoubleSale(false);
    // The all-shop double hides the fill, so the offer that follows has to switch its node on
    // again as well as fill it.
    ASSERT_FALSE(shop->ui->sale->node()->activeSelf());
    ASSERT_LE(SecondsUntil([&] { return !shop->isDouble; }, 130.0f), 121.0f);
    ASSERT_LE(SecondsUntil([&] { return shop->couldClick; }, 30.0f), 21.0f);
    EXPECT_TRUE(shop->ui->sale->node()->activeSelf());
    EXPECT_FLOAT_EQ(shop->ui->sale->fillAmount(), 1.0f);
}

TEST_F(StreetSalesTest, SuperstarRewardFourStartsTheAllShopDouble) {
    AddShop(0);
    street->WatchedCallBack(4);
    EXPECT_TRUE(PlanMgr::allDouble);
    EXPECT_TRUE(plots[0]->isDouble);
}

}  // namespace
}  // namespace wm::test
