// HostCall: purchases and what a successful one grants.
#include "platform/HostCall.h"

#include <limits>

#include "activities/UIFirstCost.h"
#include "activities/UIGiveDiamond.h"
#include "activities/UILoading.h"
#include "activities/UIMoney2.h"
#include "activities/UITimePackage.h"
#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "player/SaveRecord.h"
#include "platform/IAP.h"
#include "player/GameData.h"
#include "player/MoneyType.h"
#include "street/PlanMgr.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {
constexpr std::int64_t kGoldMax = std::numeric_limits<std::int64_t>::max();
}  // namespace

void HostCall::payForProduct(std::int32_t buyIndex, bool subs) {
    (void)subs;
    ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables || buyIndex < 0 || buyIndex >= tables->iap.items_size()) {
        Log::Warning("HostCall: no IAP row {} to buy", buyIndex);
        return;
    }
    if (UIRoot* root = UIRoot::Instance; root && root->uiLoading) root->uiLoading->OpenLoading();
    payIndex = buyIndex;
    payPending_ = true;
    const std::string& productId = tables->iap.items(buyIndex).productid();
    // The store's own cancel and already-owned answers show nothing (the loading screen times out),
    // but they do answer this purchase, so no later success can be granted for it.
    auto settle = [this] { payPending_ = false; };
    IAP::BuySomething(productId, [this] { IOSSuccess(); }, [this] { IOSFailed(); }, settle, settle, false);
}

void HostCall::FirstCost() {
    payIndex = kFirstCostRow;
    payForProduct(kFirstCostRow, false);
}

void HostCall::IOSSuccess() { onPaySuccess({}); }
void HostCall::IOSFailed() { onPayFailed({}); }
void HostCall::IOSCancle() { onPayCancel({}); }

void HostCall::onPaySuccess(const std::string&) {
    if (!payPending_) {
        Log::Warning("HostCall: a purchase success arrived with no purchase waiting; nothing granted");
        return;
    }
    payPending_ = false;
    if (payIndex == kTimePackageRow) {
        TimePackageGrant();
        return;
    }
    UIRoot* root = UIRoot::Instance;
    if (payIndex == kFirstCostRow) {
        // The first-purchase pack grants its own benefits, not the time package's.
        if (root && root->uiFirstCost)
            root->uiFirstCost->BuySuccess();
        else
            Log::Error("HostCall: no first-purchase screen to grant IAP row {} through", payIndex);
        ShowTip(kTipPaySuccess);
        CloseLoading();
        return;
    }
    if (root && root->uiGiveDiamond)
        root->uiGiveDiamond->BuySuccess(payIndex);
    else
        Log::Error("HostCall: no diamond store screen to grant IAP row {} through", payIndex);
    ShowTip(kTipPaySuccess);
    CloseLoading();
}

void HostCall::onPayFailed(const std::string&) {
    if (!payPending_) Log::Warning("HostCall: a purchase failure arrived with no purchase waiting");
    payPending_ = false;
    ShowTip(kTipPayFailed);
    CloseLoading();
}

void HostCall::onPayCancel(const std::string&) {
    if (!payPending_) Log::Warning("HostCall: a purchase cancel arrived with no purchase waiting");
    payPending_ = false;
    ShowTip(kTipPayCancel);
    CloseLoading();
}

void HostCall::TimePackageGrant() {
    PlanMgr* plan = PlanMgr::Instance;
    const std::int64_t perSecond = plan ? plan->UpdateGetSecond() : 0;
    ShowTip(kTipPaySuccess);
    CloseLoading();
    UIRoot* root = UIRoot::Instance;
    if (root && root->uiTimePackage && root->uiTimePackage->node()->activeSelf()) root->Close(root->uiTimePackage);
    if (GameData* data = GameData::Instance) {
        // SaveMoney saturates, so a huge income per second cannot wrap the grant.
        const std::int64_t gold =
            perSecond > kGoldMax / kTimePackageSeconds ? kGoldMax : perSecond * kTimePackageSeconds;
        data->SaveMoney(int(MoneyType::Gold), gold);
        data->SaveMoney(int(MoneyType::Diamond), kTimePackageDiamonds);
        SaveRecords::SetInt("TimePackage", 2);
        data->buyTimePackage = 1.0f;
        SaveRecords::SetInt("BuyTimePackage", 1);
    }
    if (root && root->uiMain) {
        root->uiMain->UpdateEraningText();
        root->uiMain->UpdateShowBtn();
    }
    if (root && root->uiMoney2) root->uiMoney2->Tip(std::to_string(kTimePackageDiamonds), {});
}

}  // namespace wm
