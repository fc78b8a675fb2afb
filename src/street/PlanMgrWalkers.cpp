// PlanMgr: the health bar setting applied to the customers on the street.
#include "player/GameData.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"

namespace wm {

void PlanMgr::UpdateHPActive() {
    const bool show = GameData::Instance && GameData::Instance->openHP == 1;
    for (auto& ref : peoplesController) {
        PeopleController* p = ref.Get();
        if (!p) continue;
        if (p->isEating || (p->consumerSurplus > 0 && p->consumerSurplus < p->consumerPower)) p->SetHPActive(show);
    }
}

}  // namespace wm
