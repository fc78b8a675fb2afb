// UIFirstCost: the pack's picture, countdown, purchase and grant.
#include "activities/UIFirstCost.h"

#include "activities/UIGiveDiamond.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/SaveRecord.h"
#include "street/PlanMgr.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

// Shows the first-purchase pack and applies its grant once the store has answered. Open fills the
// picture and price, and Update keeps the countdown label current. BtnFirstCost only passes the
// request to the host, so nothing is granted until BuySuccess runs. The saved "firstCost" value is
// what limits the grant to one time.
void UIFirstCost::Open() {
    int model = 0;
    if (PlanMgr* plan = PlanMgr::Instance;
        plan && kShopKind < int(plan->reform.size()) && !plan->reform[kShopKind].empty())
        model = plan->reform[kShopKind].front();
    // With kind 4 and a first reform entry of 2 the path is "UI/Hourse/4/2"; without a plan or an
    // entry the model stays 0.
    if (hotpop) hotpop->sprite = "UI/Hourse/" + std::to_string(kShopKind) + "/" + std::to_string(model);
    ProtobufMsg* tables = ProtobufMsg::Instance;
    if (price && tables && HostCall::kFirstCostRow < tables->iap.items_size()) {
        const auto& row = tables->iap.items(HostCall::kFirstCostRow);
        const bool yuan = LanguageMgr::Instance && LanguageMgr::Instance->type == LanguageMgr::cn;
        price->SetText(UIGiveDiamond::PriceText(yuan ? row.pricecn() : row.price(), yuan));
    }
    shown_.clear();
}

void UIFirstCost::Update(float) {
    if (!timeCount || !LanguageMgr::Instance) return;
    std::string text = LanguageMgr::Instance->GetById(kTextOfferEndsIn) + EasyCode::LocalTimeByTomorrowData();
    // Update runs with the frame, so the label is set only when the text differs; Open clears
    // shown_ to force the first write.
    if (text == shown_) return;
    shown_ = std::move(text);
    timeCount->SetText(shown_);
}

void UIFirstCost::BtnFirstCost() {
    if (HostCall* host = HostCall::Instance) host->FirstCost();
}

void UIFirstCost::BuySuccess() {
    if (SaveRecords::GetInt("firstCost") == 0) {
        // The flag is written before the rewards, so a repeated answer skips this block and only
        // closes the screen.
        SaveRecords::SetInt("firstCost", 1);
        if (GameData* data = GameData::Instance) data->buyDouble = true;
        UIRoot* root = UIRoot::Instance;
        if (root && root->uiMain) {
            root->uiMain->UpdateEarningText();
            root->uiMain->UpdateShowBtn();  // the offer is taken
        }
        if (HostCall* host = HostCall::Instance) host->TrelkSendEvent("buyFirstPay", "Get");
    }
    if (UIRoot* root = UIRoot::Instance; root && IsShown()) root->Close(this, true, true);
}

}  // namespace wm
