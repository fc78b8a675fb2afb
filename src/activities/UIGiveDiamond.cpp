// UIGiveDiamond: the entries' prices, buying, granting a bought diamond pack, and the closing notice.
#include "activities/UIGiveDiamond.h"

#include <fmt/format.h>

#include "activities/UIWatchGet.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "locale/LanguageMgr.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "ui/UIMain.h"
#include "ui/UIMoney2.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Runs the diamond store, where grid entry i stands for IAP row i, so the order of the children
// must match the table. Open labels the entries and resets the bought total, and Buy sends an
// index to the host or opens the video screen. BuySuccess takes the same index back, pays the
// reward and adds it to buyNumber, which Close turns into a single notice. Missing nodes, labels
// or managers are skipped rather than treated as errors.
void SetLabel(Node* entry, const char* path, const std::string& text) {
    Node* n = entry ? entry->Find(path) : nullptr;
    if (Text* t = n ? n->GetComponent<Text>() : nullptr) t->SetText(text);
}

}  // namespace

std::string UIGiveDiamond::PriceText(float price, bool yuan) { return fmt::format("{}{}", yuan ? "¥" : "$", price); }

// Returns null for an index outside the grid, which SetLabel accepts and which Open uses to end
// its loop.
Node* UIGiveDiamond::Entry(int index) const {
    Node* g = grid.Get();
    if (!g || index < 0 || index >= int(g->children().size())) return nullptr;
    return g->children()[std::size_t(index)].get();
}

void UIGiveDiamond::Open() {
    // The total covers one opening: packs of 60 and 300 bought before closing give one notice of
    // 360.
    buyNumber = 0;
    UIRoot* root = UIRoot::Instance;
    if (root && root->uiMain) root->uiMain->UIInit();
    ProtobufMsg* tables = ProtobufMsg::Instance;
    const bool yuan = LanguageMgr::Instance && LanguageMgr::Instance->type == LanguageMgr::cn;
    for (int i = 0; tables && Entry(i); ++i) {
        if (i >= tables->iap.items_size()) {
            Log::Warning("UIGiveDiamond: entry {} has no IAP row", i);
            break;
        }
        const auto& row = tables->iap.items(i);
        SetLabel(Entry(i), "btn_buy/lb_number", PriceText(yuan ? row.pricecn() : row.price(), yuan));
        // The free entry's amount does not come from its row's reward; it is filled after the loop
        // from GetWatchDiamond.
        if (i != kFreeRow) SetLabel(Entry(i), "icon_power/lb_number", std::to_string(row.reward()));
    }
    if (GameData* data = GameData::Instance)
        SetLabel(Entry(kFreeRow), "icon_power/lb_number", std::to_string(data->GetWatchDiamond()));
}

void UIGiveDiamond::Buy(int index) {
    UIRoot* root = UIRoot::Instance;
    if (index == kFreeRow) {
        if (root && root->uiWatchGet) root->Open(root->uiWatchGet);
        return;
    }
    if (HostCall* host = HostCall::Instance)
        host->payForProduct(index, false);
    else
        Log::Error("UIGiveDiamond: no host bridge to buy IAP row {} through", index);
}

void UIGiveDiamond::BuySuccess(std::int32_t index) {
    ProtobufMsg* tables = ProtobufMsg::Instance;
    GameData* data = GameData::Instance;
    // The index comes back from outside this class, so it is checked against the table before the
    // row is read; a bad one pays nothing.
    if (!tables || !data || index < 0 || index >= tables->iap.items_size()) {
        Log::Warning("UIGiveDiamond: no IAP row {} to grant", index);
        return;
    }
    const std::int32_t a = tables->iap.items(index).reward();
    buyNumber += a;
    data->SaveMoney(int(MoneyType::Diamond), a, MoneySource::StorePack);
    UIRoot* root = UIRoot::Instance;
    if (root && root->uiMain) {
        Node* entry = Entry(index);
        // The coins fly from the entry's icon, so an entry that is missing only loses the
        // animation; the diamonds are already saved.
        if (Node* from = entry ? entry->Find("icon_power") : nullptr)
            root->uiMain->GoldTween(int(MoneyType::Diamond), from, root->node());
        root->uiMain->UIInit();
    }
    if (HostCall* host = HostCall::Instance) {
        host->TrelkSendEvent("IAP", "1");
        // The level is stored from zero and reported from one: a reward of 60 at stored level 4
        // sends "BuySuccess_60" with "5".
        host->TrelkSendEvent("BuySuccess_" + std::to_string(a), std::to_string(data->level + 1));
    }
}

void UIGiveDiamond::Close() {
    if (!IsShown()) return;  // the manager's own call once it has closed the screen
    UIRoot* root = UIRoot::Instance;
    if (!root) return;
    root->Close(this, true, true);
    // The notice comes after the screen is closed, and a total of 0 shows none.
    if (buyNumber > 0 && root->uiMoney2) root->uiMoney2->Tip(EasyCode::GetLongString(buyNumber));
}

}  // namespace wm
