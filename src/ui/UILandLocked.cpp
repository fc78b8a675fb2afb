// UILandLocked: the offer of the next plot and its purchase.
#include "ui/UILandLocked.h"

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "locale/TextIds.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"
#include "ui/UINotEnough.h"
#include "ui/UIRoot.h"

namespace wm {

// Prices the next plot and carries out its purchase. Offer reads the site row whose index is the
// number of plots owned, so with 3 owned it reads row 3, and it fails once the rows run out. Open
// draws that offer, and Buy asks Offer again instead of relying on what was drawn. The price comes
// from haveGround, while the plot handed over is the one in clickLand.
bool UILandLocked::Offer(int& coin, std::int64_t& price) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    if (!t || !data || data->haveGround < 0 || data->haveGround >= t->site.items_size()) return false;
    const auto& row = t->site.items(data->haveGround);
    // Held to 0 to 2 so it can serve as a currency kind and icon index: -1 becomes 0 and 5 becomes
    // 2.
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
        if (coin == MoneyType::Diamond)
            textDescript->SetText(ScreenText::Replace(kTextOpenThisPlotForNDiamonds, amount));
        if (coin == MoneyType::Gold) textDescript->SetText(ScreenText::Replace(kTextOpenThisPlotForNGold, amount));
    }
    // Not null here, because Offer returns false without game data.
    const GameData* data = GameData::Instance;
    const bool affordable = data->GetMoney(coin) >= price;
    if (textBuy) textBuy->SetText(ScreenText::Price(amount, affordable));
    ScreenText::SetShort(btnBuy.Get(), !affordable);
}

void UILandLocked::OnCloned(const CloneMap& map) {
    map.Remap(gameobjectModel);
    map.Remap(textDescript);
    map.Remap(textBuy);
    map.Remap(icon);
    map.Remap(btnBuy);
}

void UILandLocked::Buy() {
    int coin = 0;
    std::int64_t price = 0;
    GameData* data = GameData::Instance;
    PlanMgr* plan = PlanMgr::Instance;
    if (!Offer(coin, price) || !plan || !data) return;
    UIRoot* root = UIRoot::Instance;
    if (data->GetMoney(coin) < price) {
        // Like every other price: say which currency is short and offer its store.
        if (root && root->uiNotEnough) {
            root->Close(this);
            root->uiNotEnough->Tip(coin);
            root->Open(root->uiNotEnough);
        }
        return;
    }
    // Looked up before any payment, so a bad index costs the player nothing.
    GroundItem* plot = plan->Ground(clickLand);
    if (!plot) {
        Log::Warning("UILandLocked: no plot {} to buy", clickLand);
        return;
    }
    plan->OwnGround(*plot);
    // Closed before the price is taken, because a currency change can call UpdateColor, which
    // would redraw a screen still open with the next offer.
    if (root) root->Close(this);
    data->SaveMoney(coin, -price, MoneySource::LandPurchase);
    data->SaveGround(*plot);
    data->UpdateGround();
    plan->UpdateLockUI();
}

}  // namespace wm
