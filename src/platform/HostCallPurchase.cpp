// HostCall: purchases and what a successful one grants.
#include "platform/HostCall.h"

#include <limits>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "platform/IAP.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "player/SaveRecord.h"

namespace wm {

namespace {
// Starts store purchases and turns their answers into grants. payForProduct records the row in
// payIndex, raises payPending_ and hands IAP four actions; the host's own callbacks end in the
// same handlers. The first answer lowers payPending_, and a success is granted only while the flag
// is up. The time package row is granted here, other rows through the diamond store screen.
constexpr std::int64_t kGoldMax = std::numeric_limits<std::int64_t>::max();
}  // namespace

void HostCall::payForProduct(std::int32_t buyIndex, bool subs) {
    (void)subs;
    ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables || buyIndex < 0 || buyIndex >= tables->iap.items_size()) {
        Log::Warning("HostCall: no IAP row {} to buy", buyIndex);
        return;
    }
    purchaseStarted.Fire();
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
    if (payIndex == kFirstCostRow) {
        // The first-purchase pack grants its own benefits, not the time package's.
        firstCostPaid.Fire();
        ShowTip(kTipPaySuccess);
        purchaseAnswered.Fire();
        return;
    }
    diamondPackPaid.Fire(payIndex);
    ShowTip(kTipPaySuccess);
    purchaseAnswered.Fire();
}

void HostCall::onPayFailed(const std::string&) {
    if (!payPending_) Log::Warning("HostCall: a purchase failure arrived with no purchase waiting");
    payPending_ = false;
    ShowTip(kTipPayFailed);
    purchaseAnswered.Fire();
}

void HostCall::onPayCancel(const std::string&) {
    if (!payPending_) Log::Warning("HostCall: a purchase cancel arrived with no purchase waiting");
    payPending_ = false;
    ShowTip(kTipPayCancel);
    purchaseAnswered.Fire();
}

void HostCall::TimePackageGrant() {
    const std::int64_t perSecond = incomePerSecond ? incomePerSecond() : 0;
    ShowTip(kTipPaySuccess);
    purchaseAnswered.Fire();
    timePackagePaid.Fire();
    if (GameData* data = GameData::Instance) {
        // SaveMoney saturates, so a huge income per second cannot wrap the grant.
        const std::int64_t gold =
            perSecond > kGoldMax / kTimePackageSeconds ? kGoldMax : perSecond * kTimePackageSeconds;
        data->SaveMoney(int(MoneyType::Gold), gold, MoneySource::StorePack);
        data->SaveMoney(int(MoneyType::Diamond), kTimePackageDiamonds, MoneySource::StorePack);
        SaveRecords::SetInt("TimePackage", 2);
        data->buyTimePackage = 1.0f;
        SaveRecords::SetInt("BuyTimePackage", 1);
    }
    timePackageGranted.Fire();
}

}  // namespace wm
