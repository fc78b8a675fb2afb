// UIMain: the move-mode switch of the HUD.
#include "ui/UIMain.h"

#include "street/PlanMgr.h"

namespace wm {

void UIMain::MoveSwitchOnCilck() {
    auto* plan = PlanMgr::Instance;
    if (!plan) return;
    plan->moveSwitch = !plan->moveSwitch;
    plan->UpdateMoveState(false);
}

}  // namespace wm
