// Purchases end to end on the desktop host: the loading cover, the store sheet's answers, the
// diamond and time-package grants, the events in analytics.jsonl, and answers that must not grant.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/PlayerPrefs.h"
#include "fixtures/PopupWorld.h"
#include "platform/DesktopHost.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"

namespace wm::test {
namespace {

// A purchase runs in three steps: payForProduct raises the cover and the store sheet, BuyProduct
// or CancelProduct presses a button on the sheet, and one frame later the tests look at the
// result. Callback skips the sheet and delivers an answer directly, which is how late and repeated
// answers are made.
struct PurchaseTest : PopupWorld {
    DesktopHost* desktop = nullptr;
    explicit PurchaseTest(DesktopHostOptions::Store store = DesktopHostOptions::Store::Ok) {
        DesktopHostOptions o;
        o.store = store;
        desktop = DesktopHost::Install(o);
        // Events go to the test's own folder, and Events reads them back from the same path.
        desktop->analytics.path = folder.File("analytics.jsonl");
    }
    std::vector<std::string> Events() {
        // Flushed first, so that events still held in memory are in the file before it is read.
        desktop->analytics.Flush();
        std::ifstream in(desktop->analytics.path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Looks for the two fields side by side, in this order and without spaces, as in
    // "action":"IAP","label":"1". A change in how the events are written would make this return
    // false.
    bool HasEvent(const std::string& action, const std::string& label) {
        for (const auto& l : Events())
            if (l.find("\"action\":\"" + action + "\",\"label\":\"" + label + "\"") != std::string::npos) return true;
        return false;
    }
};

TEST_F(PurchaseTest, BuyingADiamondPackShowsTheSheetThenGrantsItsRewardOnce) {
    host->payForProduct(3);
    EXPECT_TRUE(Listed(loading));
    EXPECT_EQ(host->payIndex, 3);
    ASSERT_EQ(desktop->showing(), DesktopHost::Kind::Store);
    desktop->BuyProduct();
    Frames(1);
    EXPECT_EQ(Diamonds(), 40);
    EXPECT_EQ(giveDiamond->buyNumber, 40);
    EXPECT_EQ(tip->textTip->text(), En(166));
    EXPECT_FALSE(Listed(loading));
    EXPECT_TRUE(HasEvent("IAP", "1"));
    EXPECT_TRUE(HasEvent("BuySuccess_40", "1"));
}

TEST_F(PurchaseTest, ARepeatedOrUnaskedSuccessGrantsNothing) {
    WarningCapture log;
    host->payForProduct(0);
    desktop->BuyProduct();
    Frames(1);
    // The sheet's success has already used up the purchase, so the total stays at the 10 of row 0.
    Callback("HostCall", "onPaySuccess");
    EXPECT_EQ(Diamonds(), 10);
    // A success with no purchase waiting does not grant by the last row either.
    Callback("HostCall", "onPaySuccess");
    // The same answer by the plug-in's route, which must not grant either.
    Callback("IOS", "BuySuccess");
    EXPECT_EQ(Diamonds(), 10);
    EXPECT_TRUE(log.Has("no purchase waiting"));
}

TEST_F(PurchaseTest, TheSheetsCancelShowsItsTipAndClosesTheCoverAtOnce) {
    host->payForProduct(2);
    desktop->CancelProduct();
    Frames(1);
    EXPECT_EQ(tip->textTip->text(), En(168));
    EXPECT_FALSE(Listed(loading));
    EXPECT_EQ(Diamonds(), 0);
    // A purchase still marked as waiting would let a later success grant the pack.
    EXPECT_FALSE(host->payPending());
}

TEST_F(PurchaseTest, TheTimePackageGrantsDiamondsMarksItselfBoughtAndShowsTheNotice) {
    root->Open(timePackage);
    timePackage->BuyPackage();
    EXPECT_EQ(host->payIndex, 10);
    desktop->BuyProduct();
    Frames(1);
    EXPECT_EQ(Diamonds(), 350);
    // The default of -1 differs from every value expected here, so a key that was not written
    // fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt("TimePackage", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("BuyTimePackage", -1), 1);
    EXPECT_EQ(data->buyTimePackage, 1.0f);
    EXPECT_FALSE(timePackage->node()->activeSelf());
    EXPECT_FALSE(Listed(loading));
    EXPECT_TRUE(Listed(money2));
    EXPECT_EQ(money2->textTip->text(), "350");
    EXPECT_EQ(tip->textTip->text(), En(166));
}

TEST_F(PurchaseTest, TheTimePackagePaysSixHundredSecondsOfTheIncomeAtTheMomentItIsBought) {
    auto* house = tables.house.add_items();
    house->set_capacitystart(10);
    house->set_earningstart(7);
    house->set_shoppower(2.0f);
    house->set_timestart(1);
    auto* plan = scene.CreateNode("PlanMgr")->AddComponent<PlanMgr>();
    auto* shop = scene.CreateNode("ground0")->AddComponent<GroundItem>();
    shop->buildingId = 0;
    plan->grounds.push_back(shop);
    // Checks the starting rate, so that the 98 a second further down can be put down to the
    // upgrade.
    ASSERT_EQ(plan->UpdateGetSecond(), 49);  // 10 x 7 x 0.7 / 1
    // Ordered before the upgrade on purpose. Paying by the rate at this moment would give 600 x 49
    // = 29400, and by the rate when the answer arrives 600 x 98 = 58800.
    host->payForProduct(10);
    shop->pro1 = 1;  // consumption upgraded while the store sheet shows: 98 a second
    // Read just before the answer, so the check measures the grant alone, whatever gold was there
    // already.
    const auto gold = data->GetMoney(MoneyType::Gold);
    desktop->BuyProduct();
    Frames(1);
    EXPECT_EQ(data->GetMoney(MoneyType::Gold) - gold, 600 * 98);
}

TEST_F(PurchaseTest, AStoreCancelToThePlugInShowsNothingAndTheCoverWaitsItsFifteenSeconds) {
    WarningCapture log;
    host->payForProduct(1);
    // Unlike the cancel on the sheet, this one gives no tip and leaves the cover up, yet it still
    // ends the purchase.
    Callback("IOS", "BuyCancle");
    EXPECT_TRUE(Listed(loading));
    EXPECT_FALSE(tip->node()->activeSelf());
    // The purchase was answered: a late success for it grants nothing.
    Callback("HostCall", "onPaySuccess");
    EXPECT_EQ(Diamonds(), 0);
    // Just past the fifteen seconds, after which the cover closes by itself.
    Seconds(15.1);
    EXPECT_FALSE(Listed(loading));
}

TEST_F(PurchaseTest, ThePlugInsSuccessRunsTheStoredActionOnce) {
    host->payForProduct(4);
    Callback("IOS", "BuySuccess");
    Callback("IOS", "BuySuccess");
    // Row 4 pays 50, so running the stored action twice would show as 100.
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(PurchaseTest, ARowOutsideTheTableIsRefusedWithoutOpeningTheCover) {
    WarningCapture log;
    host->payForProduct(12);
    EXPECT_FALSE(Listed(loading));
    EXPECT_EQ(desktop->showing(), DesktopHost::Kind::None);
    EXPECT_TRUE(log.Has("no IAP row 12"));
}

// The first-purchase pack buys its own row and grants its own benefits once, never the time
// package's gold and diamonds.
TEST_F(PurchaseTest, TheFirstPurchasePackGrantsTheDoubledEarningAndTheFreeShopNotTheTimePackage) {
    // The second round buys the pack again. It must end in the same state as the first, while the
    // event counted after the loop is sent once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        root->Open(firstCost);
        firstCost->BtnFirstCost();
        EXPECT_EQ(host->payIndex, HostCall::kFirstCostRow);
        ASSERT_EQ(desktop->showing(), DesktopHost::Kind::Store);
        desktop->BuyProduct();
        Frames(1);
        EXPECT_EQ(PlayerPrefs::GetInt("firstCost", -1), 1);
        EXPECT_TRUE(data->buyDouble);
        EXPECT_FALSE(firstCost->node()->activeSelf());
        EXPECT_FALSE(Listed(loading));
        EXPECT_EQ(tip->textTip->text(), En(166));
        EXPECT_EQ(Diamonds(), 0);
        // With a default of 0, a key that is absent and one that holds 0 both pass: the time
        // package has not been marked as bought.
        EXPECT_EQ(PlayerPrefs::GetInt("TimePackage", 0), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("BuyTimePackage", 0), 0);
    }
    int sent = 0;
    // Each comparison adds 1 for a line with the event and 0 for any other.
    for (const auto& l : Events()) sent += l.find("\"action\":\"buyFirstPay\",\"label\":\"Get\"") != std::string::npos;
    EXPECT_EQ(sent, 1) << "the first grant only";
}

// The same world with a store that answers the buy button with a failure, so BuyProduct here leads
// to the refusal.
struct FailingStore : PurchaseTest {
    FailingStore() : PurchaseTest(DesktopHostOptions::Store::Fail) {}
};

TEST_F(FailingStore, AFailedPurchaseTellsThePlayerAndGrantsNothing) {
    host->payForProduct(5);
    desktop->BuyProduct();
    Frames(1);
    EXPECT_EQ(tip->textTip->text(), En(167));
    EXPECT_FALSE(Listed(loading));
    EXPECT_EQ(Diamonds(), 0);
}

}  // namespace
}  // namespace wm::test
