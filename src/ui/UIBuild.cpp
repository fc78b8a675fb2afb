// UIBuild: building a kind on the empty plot.
#include "ui/UIBuild.h"

#include "config/ProtobufMsg.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIRoot.h"

namespace wm {

void UIBuild::ClickBuyBuilding(int buildingId) {
    auto* tables = ProtobufMsg::Instance;
    auto* data = GameData::Instance;
    auto* plan = PlanMgr::Instance;
    if (!tables || !data || !plan || !curOpenItem) return;
    if (buildingId < 0 || buildingId >= tables->house.items_size()) return;
    const bool free = buildingId == 4 && PlayerPrefs::GetInt("firstCost", 0) == 1;
    if (buildingId > PlayerPrefs::GetInt("Shop_last", 0) + 1) return;
    const std::int64_t needGold = tables->house.items(buildingId).needgold();
    if (!free && !data->GetMoneyEnough(Gold, needGold)) return;
    if (!plan->canBuild(buildingId)) return;
    if (free) PlayerPrefs::SetInt("firstCost", 2);
    data->SaveMoney(Gold, free ? 0 : -needGold);
    GroundItem& plot = *curOpenItem;
    plot.buildingId = buildingId;
    plan->GenerateBuilding(plot, false);
    if (auto* root = UIRoot::Instance) root->Close(this);
    plan->GuideFirstLevel();
    plan->UpdateWoodEffect();
    if (PlayerPrefs::GetInt("Shop_last", 0) < buildingId) PlayerPrefs::SetInt("Shop_last", buildingId);
}

}  // namespace wm
