// UIUnlock: the second plot purchase dialog.
#include "ui/UIUnlock.h"

#include <string>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UINotEnough.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// The plot id doubles as the row index. Null means no table or an id outside it, and both callers
// check for that.
const tessaline::SITE* Row(int landId) {
    const ProtobufMsg* t = ProtobufMsg::Instance;
    if (!t || landId < 0 || landId >= t->site.items_size()) return nullptr;
    return &t->site.items(landId);
}

// Clamps the currency to 0 gold, 1 smile or 2 diamond: a row with 7 is treated as 2, one with -3
// as 0.
int Coin(const tessaline::SITE& row) { return row.coin() < 0 ? 0 : row.coin() > 2 ? 2 : row.coin(); }

}  // namespace

void UIUnlock::Init(int _landId) {
    landId = _landId;
    const tessaline::SITE* row = Row(landId);
    const GameData* data = GameData::Instance;
    if (row && data) {
        const int coin = Coin(*row);
        if (need) {
            need->SetText(std::to_string(row->number()));
            // Holding exactly the price counts as enough and stays white; one less turns the price
            // red.
            need->color = data->GetMoney(coin) >= row->number() ? glm::vec4(1.0f) : glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
        }
        if (coinType) coinType->sprite = coin == 1 ? smile : coin == 0 ? gold : diamond;
    } else {
        Log::Warning("UIUnlock: no SITE row {}", landId);
    }
    // The dialog opens even without a row, and then keeps the price and icon it had before.
    OpenByRoot();
}

void UIUnlock::BtnUnlock() {
    UIRoot* root = UIRoot::Instance;
    if (root) root->Close(this);
    const tessaline::SITE* row = Row(landId);
    GameData* data = GameData::Instance;
    PlanMgr* plan = PlanMgr::Instance;
    if (!row || !data || !plan) return;
    const int coin = Coin(*row);
    // Checked again at the press, since the money may have changed after Init coloured the price.
    if (data->GetMoney(coin) < row->number()) {
        if (root && root->uiNotEnough) {
            root->uiNotEnough->Tip(coin);
            root->Open(root->uiNotEnough);
        }
        return;
    }
    // The plot is looked up before the money is taken, so a missing plot costs nothing.
    GroundItem* plot = plan->Ground(landId);
    if (!plot) {
        Log::Warning("UIUnlock: no plot {} to buy", landId);
        return;
    }
    data->SaveMoney(coin, -row->number(), MoneySource::LandPurchase);
    // Ownership is set before SaveGround stores the plot, and the lock display is refreshed last,
    // from the new state.
    plan->OwnGround(*plot);
    data->SaveGround(*plot);
    data->UpdateGround();
    plan->UpdateLockUI();
}

}  // namespace wm
