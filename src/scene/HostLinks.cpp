// HostLinks: the listeners of HostCall's notices, in the order the screens act on them.
#include "scene/HostLinks.h"

#include <string>

#include <fmt/format.h>

#include "activities/UIFirstCost.h"
#include "activities/UIGiveDiamond.h"
#include "activities/UILoading.h"
#include "activities/UIRequestNice.h"
#include "activities/UITimePackage.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "locale/LanguageMgr.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "street/PlanMgr.h"
#include "ui/UIMain.h"
#include "ui/UIMoney2.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm {

void HostLinks::Connect(HostCall& host) {
    // Income the player is told about (awards, sales, packs, offline income...) is reported with
    // where it came from; the street's stream of payments is only tallied (MoneyLedger).
    if (GameData* data = GameData::Instance)
        data->moneySaved.Connect(&host, [&host](const MoneyChange& c) {
            // Developer commands and test set-ups are not the player's income.
            if (c.after <= c.before || c.source == MoneySource::Developer) return;
            host.TrelkSendEvent("Income", fmt::format("{} {} {}", MoneySourceName(c.source), MoneyTypeName(c.type),
                                                      c.after - c.before));
        });
    host.incomePerSecond = [] {
        PlanMgr* plan = PlanMgr::Instance;
        return plan ? plan->UpdateGetSecond() : std::int64_t(0);
    };
    host.tipShown.Connect([](int textId) {
        UIRoot* root = UIRoot::Instance;
        LanguageMgr* lang = LanguageMgr::Instance;
        if (root && root->uiTip && lang) root->uiTip->Tip(lang->GetById(textId));
    });
    // The loading screen covers a purchase from the moment it goes to the store until its answer.
    host.purchaseStarted.Connect([] {
        if (UIRoot* root = UIRoot::Instance; root && root->uiLoading) root->uiLoading->OpenLoading();
    });
    host.purchaseAnswered.Connect([] {
        if (UIRoot* root = UIRoot::Instance; root && root->uiLoading) root->uiLoading->CloseLoading();
    });
    host.diamondPackPaid.Connect([](std::int32_t row) {
        if (UIRoot* root = UIRoot::Instance; root && root->uiGiveDiamond)
            root->uiGiveDiamond->BuySuccess(row);
        else
            Log::Error("HostCall: no diamond store screen to grant IAP row {} through", row);
    });
    host.firstCostPaid.Connect([] {
        if (UIRoot* root = UIRoot::Instance; root && root->uiFirstCost)
            root->uiFirstCost->BuySuccess();
        else
            Log::Error("HostCall: no first-purchase screen to grant IAP row {} through", HostCall::kFirstCostRow);
    });
    host.timePackagePaid.Connect([] {
        UIRoot* root = UIRoot::Instance;
        if (root && root->uiTimePackage && root->uiTimePackage->node()->activeSelf()) root->Close(root->uiTimePackage);
    });
    host.timePackageGranted.Connect([] {
        UIRoot* root = UIRoot::Instance;
        if (root && root->uiMain) {
            root->uiMain->UpdateEarningText();
            root->uiMain->UpdateShowBtn();
        }
        if (root && root->uiMoney2) root->uiMoney2->Tip(std::to_string(HostCall::kTimePackageDiamonds), {});
    });
    host.ratingAsked.Connect([] {
        if (UIRoot* root = UIRoot::Instance; root && root->uiRequestNice) root->Open(root->uiRequestNice);
    });
}

}  // namespace wm
