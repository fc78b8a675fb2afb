// UILandLocked: buying the plot on offer.
#include "ui/UILandLocked.h"

#include <algorithm>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIRoot.h"

namespace wm {

void UILandLocked::Buy() {
    auto* tables = ProtobufMsg::Instance;
    auto* data = GameData::Instance;
    auto* plan = PlanMgr::Instance;
    if (!tables || !data || !plan) return;
    if (data->haveGround < 0 || data->haveGround >= tables->site.items_size()) {
        Log::Warning("UILandLocked: no SITE row {} to sell", data->haveGround);
        return;
    }
    if (clickLand < 0 || clickLand >= int(plan->grounds.size()) || !plan->grounds[clickLand]) return;
    const auto& row = tables->site.items(data->haveGround);
    const int coin = std::clamp(row.coin(), 0, 2);
    if (!data->GetMoneyEnough(coin, row.number())) return;
    GroundItem& plot = *plan->grounds[clickLand];
    plot.SetState(2);
    if (auto* root = UIRoot::Instance) root->Close(this);
    data->SaveMoney(coin, -row.number());
    data->SaveGround(plot);
    data->UpdateGround();
    plan->UpdateLockUI();
}

}  // namespace wm
