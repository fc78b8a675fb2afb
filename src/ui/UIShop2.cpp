// UIShop2: opening the screen on a plot of the street.
#include "ui/UIShop2.h"

#include "engine/core/Log.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"

namespace wm {

void UIShop2::Init(int clickIndex) {
    PlanMgr* plan = PlanMgr::Instance;
    GroundItem* plot = nullptr;
    if (plan && clickIndex >= 0 && clickIndex < int(plan->grounds.size())) plot = plan->grounds[std::size_t(clickIndex)].Get();
    if (!plot) {
        Log::Warning("UIShop2: no plot {} on the street", clickIndex);
        return;
    }
    curOpenItem = plot;
    OpenByRoot();
}

}  // namespace wm
