// Buying land: the offer in each currency, red prices, the purchase and the next offer, the
// second dialog with its not-enough path, the new-building notice and its guard time.
#include <gtest/gtest.h>

#include "CoreLoopFixture.h"
#include "ui/UIGetBuilding.h"
#include "ui/UIGuideView.h"
#include "ui/UILandLocked.h"
#include "ui/UIUnlock.h"

namespace wm::test {
namespace {

// Plays the purchase of land from the offer to the owned plot, through both dialogs that sell it
// and the notice that leads a player there. A plot's state carries the flow: 0 is not yet offered,
// 1 is on offer, 2 is owned, and buying one plot moves the next from 0 to 1. The tests set the
// player's money just under or at the price, tap the real buttons, and then read the plots, the
// balance and the screens that are open.
struct LandScreenTest : CoreLoopFixture {
    UILandLocked* land() const { return root->uiLandLock.Get(); }
};

struct LandCase {
    int site;            // SITE row on offer (haveGround)
    int coin;
    // Stays below 1000 in these cases, so the shortened text equals the plain digits and
    // std::to_string can build the expected label.
    std::int64_t price;
    const char* descript;
    const char* icon;
};

class LandCurrencyTest : public LandScreenTest, public ::testing::WithParamInterface<LandCase> {};

TEST_P(LandCurrencyTest, TheOfferIsPaidInItsCurrencyAndOpensTheNextPlot) {
    const LandCase& c = GetParam();
    // Selects the table row that sets price and currency, so it has to be in place before Init
    // draws the offer.
    data->haveGround = c.site;
    GroundItem* onOffer = Plot(1);
    GroundItem* next = Plot(0);
    // One coin short is the tightest refusal: 499 gold against a price of 500.
    SetMoney(c.coin, c.price - 1);
    land()->Init(onOffer->groundIndex);
    EXPECT_EQ(TextOf("uiLandLock/textDescript"), c.descript);
    EXPECT_EQ(Get<Image>("uiLandLock/btnBuy/priceChip/icon")->sprite, c.icon);
    const std::string shortPrice = std::to_string(c.price);
    EXPECT_EQ(TextOf("uiLandLock/btnBuy/priceChip/textBuy"), "<color=#FF4357>" + shortPrice + "</color>");
    EXPECT_TRUE(Get<Image>("uiLandLock/btnBuy")->grey) << "an unaffordable price greys its button";
    // A grey button still takes the tap. The dialog gives way to the not-enough pop-up, and the
    // plot stays on offer.
    Tap("uiLandLock/btnBuy");
    EXPECT_EQ(onOffer->groundState, 1);
    EXPECT_FALSE(IsOpen(land()));
    EXPECT_TRUE(IsOpen(root->uiNotEnough.Get())) << "the tap answers with the missing currency";
    EXPECT_EQ(root->uiNotEnough->type, c.coin);
    root->Close(root->uiNotEnough);
    // The refused tap closed the dialog, so it has to be opened again for the same plot before the
    // second attempt.
    land()->Init(onOffer->groundIndex);

    SetMoney(c.coin, c.price);
    if (c.coin != MoneyType::Diamond) land()->UpdateColor();  // only diamonds redraw it by themselves
    EXPECT_FALSE(Get<Image>("uiLandLock/btnBuy")->grey);
    // Diamond changes redraw the offer; the buy itself checks the money in any currency.
    if (c.coin == MoneyType::Diamond) {
        EXPECT_EQ(TextOf("uiLandLock/btnBuy/priceChip/textBuy"), shortPrice);
    }
    Tap("uiLandLock/btnBuy");
    EXPECT_FALSE(IsOpen(land()));
    EXPECT_EQ(onOffer->groundState, 2);
    // The player held exactly the price, so zero shows both that an equal amount is enough and
    // that it is charged once.
    EXPECT_EQ(Money(c.coin), 0);
    EXPECT_EQ(next->groundState, 1);
    EXPECT_EQ(data->haveGround, c.site + 1);
    // Reads the plot back from the player data into a fresh item, which shows that the purchase
    // reached the data and not just the object in the scene.
    GroundItem reread;
    data->GetGround(reread, onOffer->groundIndex);
    EXPECT_EQ(reread.groundState, 2);
}

INSTANTIATE_TEST_SUITE_P(Currencies, LandCurrencyTest,
                         ::testing::Values(LandCase{0, MoneyType::Gold, 500, "Open it for 500 gold", "UI/Icon/gold"},
                                           LandCase{1, MoneyType::Diamond, 20, "Open it for 20 diamonds", "UI/Icon/diamond"},
                                           LandCase{2, MoneyType::Smile, 300, "", "UI/Icon/smile"}));

TEST_F(LandScreenTest, TheSecondDialogSendsAShortPlayerToTheStore) {
    GroundItem* plot = Plot(1);
    SetMoney(MoneyType::Diamond, 5);
    UIUnlock* unlock = root->uiUnlock.Get();
    // The argument picks the price row: row 1 costs 20 diamonds, and the player holds 5.
    unlock->Init(1);
    EXPECT_EQ(TextOf("uiUnlock/btnUnlock/priceChip/need"), "20");
    EXPECT_EQ(Get<Image>("uiUnlock/btnUnlock/priceChip/coinType")->sprite, "UI/Icon/diamond");
    // This dialog turns the whole label red through its colour, where the first one puts a colour
    // tag into the text.
    EXPECT_EQ(Get<wm::Text>("uiUnlock/btnUnlock/priceChip/need")->color, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    Tap("uiUnlock/btnUnlock");
    EXPECT_FALSE(IsOpen(unlock));
    EXPECT_TRUE(IsOpen(root->uiNotEnough.Get()));
    EXPECT_EQ(root->uiNotEnough->type, MoneyType::Diamond);
    EXPECT_EQ(plot->groundState, 1);
}

TEST_F(LandScreenTest, TheSecondDialogBuysItsPlot) {
    GroundItem* plot = Plot(1);
    GroundItem* next = Plot(0);
    SetGold(600);
    // Row 0 costs 500 gold, so 600 covers it, the price stays white and 100 is left.
    root->uiUnlock->Init(0);
    EXPECT_EQ(Get<wm::Text>("uiUnlock/btnUnlock/priceChip/need")->color, glm::vec4(1.0f));
    Tap("uiUnlock/btnUnlock");
    EXPECT_EQ(plot->groundState, 2);
    EXPECT_EQ(next->groundState, 1);
    EXPECT_EQ(Money(MoneyType::Gold), 100);
}

TEST_F(LandScreenTest, TheNewBuildingNoticeWaitsTwoSecondsThenStartsTheLandTutorialOnce) {
    Node* guideNode = root->node()->AddChild("uiGuideView");
    guideNode->SetActive(false);
    // The tutorial view is attached by hand, on a node that starts inactive, because closing the
    // notice hands over to it through the root.
    root->uiGuideView = guideNode->AddComponent<UIGuideView>();
    Plot(2, 0);
    // The tutorial needs a plot for sale to point at; its index is compared with the one the land
    // dialog receives.
    GroundItem* onOffer = Plot(1);
    int ran = 0;
    UIGetBuilding* notice = root->uiGetBuilding.Get();
    notice->Init(2, [&] { ++ran; });
    root->Open(root->uiGetBuilding);
    EXPECT_EQ(Get<Image>("uiGetBuilding/building")->sprite, "UI/Hourse/2");
    EXPECT_EQ(TextOf("uiGetBuilding/buildingName"), "#2");
    // 1.5 s is inside the two-second guard, so the tap neither closes the notice nor runs the
    // callback. Another 0.6 s makes 2.1 s, and the same tap works.
    Seconds(1.5f);
    Tap("uiGetBuilding/btnClose");
    EXPECT_TRUE(IsOpen(notice));
    EXPECT_EQ(ran, 0);
    Seconds(0.6f);
    Tap("uiGetBuilding/btnClose");
    EXPECT_FALSE(IsOpen(notice));
    EXPECT_EQ(ran, 1);
    // The stored flag marks the land tutorial as shown, which is what the second round below
    // relies on.
    EXPECT_EQ(PlayerPrefs::GetInt("nextGround", 0), 1);
    ASSERT_EQ(root->uiGuideView->guideCur, UIGetBuilding::kLandGuideStep);
    root->uiGuideView->Btn();
    EXPECT_TRUE(IsOpen(land())) << "the highlight's tap offers the plot for sale";
    EXPECT_EQ(land()->clickLand, onOffer->groundIndex);
    root->Close(land());

    // With no callback the notice still has to close normally.
    notice->Init(2, nullptr);
    root->Open(root->uiGetBuilding);
    Seconds(2.1f);
    Tap("uiGetBuilding/btnClose");
    EXPECT_FALSE(IsOpen(notice));
    // Another introduction may show now; the land step itself does not come back.
    EXPECT_NE(root->uiGuideView->guideCur, UIGetBuilding::kLandGuideStep) << "the land tutorial shows once";
}

}  // namespace
}  // namespace wm::test
