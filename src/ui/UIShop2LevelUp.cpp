// UIShop2: raising a shop's capacity, consumption, speed or reform level.
#include <algorithm>

#include "engine/ui/Text.h"
#include "player/GameData.h"
#include "street/BuildingUIController.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIShop2.h"

namespace wm {

namespace {
// Equal to UIShop2::kMaxPro, the highest level of capacity, consumption and speed.
constexpr int kTopPro = 10;
}  // namespace

// Returns -1 for a finished row, an unknown index, an empty plot or missing player data, so a
// caller needs one test for a negative price. At property level 9 there is still a price; at 10
// there is none.
std::int64_t UIShop2::LevelUpPrice(int index) const {
    const GroundItem* plot = curOpenItem;
    auto* data = GameData::Instance;
    if (!plot || !data || plot->buildingId < 0) return -1;
    switch (index) {
        case 0: return plot->pro0 >= kTopPro ? -1 : data->GetHouseCapcityGold(plot->buildingId, plot->pro0);
        case 1: return plot->pro1 >= kTopPro ? -1 : data->GetHouseCostGold(plot->buildingId, plot->pro1);
        case 2: return plot->pro2 >= kTopPro ? -1 : data->GetHouseTimeGold(plot->buildingId, plot->pro2);
        case 3:
            return plot->buildingLevel >= PlanMgr::buildingMax
                       ? -1
                       : data->GetHouseReformGold(plot->buildingId, plot->buildingLevel);
        default: return -1;
    }
}

void UIShop2::LevelUp(int index) {
    GroundItem* plot = curOpenItem;
    auto* data = GameData::Instance;
    auto* plan = PlanMgr::Instance;
    const std::int64_t price = LevelUpPrice(index);
    // The negative price is ruled out before GetMoneyEnough() is asked, as -1 is a refusal and not
    // an amount.
    if (!plot || !data || !plan || price < 0 || !data->GetMoneyEnough(Gold, price)) return;
    data->SaveMoney(Gold, -price);
    if (index == 0) ++plot->pro0;
    if (index == 1) ++plot->pro1;
    if (index == 2) ++plot->pro2;
    if (index == 3) {
        // The path must be read before the level rises. Comparing it with the path afterwards
        // tells a reform that changes the model from one that keeps it, which needs no swap.
        const std::string before = plan->BuildingModelPath(*plot);
        ++plot->buildingLevel;
        if (plot->ui && plot->ui->level) plot->ui->level->SetText(std::to_string(plot->buildingLevel + 1));
        plot->UpdateLittleObj();
        // A new model sinks the old one, swaps it at the bottom and raises it.
        if (plan->BuildingModelPath(*plot) != before) plot->SetAnimatorState(2);
    }
    // Saving follows the increment so that the new level is what gets stored.
    data->SaveGround(*plot);
    plan->UpdateGetSecond();
    plan->UpdateCanLevelUp();
    plan->UpdateGuest(*plot);
}

}  // namespace wm
