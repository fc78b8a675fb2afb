// UILandLocked: the offer of the next plot and its purchase.
#include "ui/UILandLocked.h"

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "player/GameData.h"
#include "player/MoneyType.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"
#include "ui/UIRoot.h"

namespace wm {

bool UILandLocked::Offer(int& coin, std::int64_t& price) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    if (!t || !data || data->haveGround < 0 || data->haveGround >= t->site.items_size()) return false;
    const auto& row = t->site.items(data->haveGround);
    coin = row.coin() < 0 ? 0 : row.coin() > 2 ? 2 : row.coin();
    price = row.number();
    return true;
}

void UILandLocked::UpdateColor() {
    if (node() && node()->activeInHierarchy()) Open();
}

void UILandLocked::Open() {
    int coin = 0;
    std::int64_t price = 0;
    if (!Offer(coin, price)) {
        Log::Warning("UILandLocked: no plot on offer");
        return;
    }
    if (icon && coin < int(coins.size())) {
        icon->sprite = coins[std::size_t(coin)];
        icon->SetNativeSize();
    }
    const std::string amount = ScreenText::Short(price);
    if (textDescript) {
        if (coin == MoneyType::Diamond) textDescript->SetText(ScreenText::Replace(kTextDiamond, amount));
        if (coin == MoneyType::Gold) textDescript->SetText(ScreenText::Replace(kTextGold, amount));
    }
    const GameData* data = GameData::Instance;
    if (textBuy) textBuy->SetText(ScreenText::Price(amount, data->GetMoney(coin) >= price));
}

void UILandLocked::Buy() {
    int coin = 0;
    std::int64_t price = 0;
    GameData* data = GameData::Instance;
    PlanMgr* plan = PlanMgr::Instance;
    if (!Offer(coin, price) || !plan || data->GetMoney(coin) < price) return;
    GroundItem* plot = plan->Ground(clickLand);
    if (!plot) {
        Log::Warning("UILandLocked: no plot {} to buy", clickLand);
        return;
    }
    plan->OwnGround(*plot);
    if (UIRoot* root = UIRoot::Instance) root->Close(this);
    data->SaveMoney(coin, -price);
    data->SaveGround(*plot);
    data->UpdateGround();
    plan->UpdateLockUI();
}

}  // namespace wm
