// GuideFlow: shared tutorial steps.
#include "ui/GuideFlow.h"

#include "engine/core/Node.h"
#include "player/SaveRecord.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/SideScreenHooks.h"
#include "ui/UIGuideView.h"
#include "ui/UILandLocked.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {
// Each step goes through Open, which finds the overlay through UIRoot and hands it the target and
// the tap action. SuperStar and NextGround first check that their target exists, and return false
// when no step was shown. Their tap actions look UIRoot up again, because screens may have changed
// by the time of the tap.
constexpr int kSuperStep = 11;
constexpr int kNextGroundStep = 7;
}  // namespace

UIGuideView* GuideFlow::View() { return UIRoot::Instance ? UIRoot::Instance->uiGuideView.Get() : nullptr; }

bool GuideFlow::Showing() {
    UIGuideView* view = View();
    return view && view->guideCur >= 0;
}

// On false the tap action is dropped without being called.
bool GuideFlow::Open(int step, Node* target, bool isUi, glm::vec2 offset, std::function<void()> tap) {
    UIGuideView* view = View();
    if (!view) return false;
    view->OpenGuide(step, target, isUi, offset, std::move(tap));
    return true;
}

bool GuideFlow::SuperStar() {
    UIRoot* root = UIRoot::Instance;
    UIMain* hud = root ? root->uiMain.Get() : nullptr;
    if (!hud || !hud->bonusParent) return false;
    return Open(kSuperStep, hud->bonusParent.Get(), true, kNoOffset, [] {
        UIRoot* r = UIRoot::Instance;
        if (!r || !r->uiMain) return;
        // The superstar screen must open before the hook points at its double button.
        r->uiMain->SuperBack();
        if (SideScreenHooks::guideSuperDouble) SideScreenHooks::guideSuperDouble();
    });
}

bool GuideFlow::NextGround() {
    if (SaveRecords::GetInt("nextGround") != 0) return false;
    PlanMgr* plan = PlanMgr::Instance;
    if (!plan) return false;
    for (const auto& p : plan->grounds) {
        GroundItem* plot = p.Get();
        if (!plot || plot->groundState != GroundForSale) continue;
        // Written only once a plot is found, so a call with nothing for sale leaves the step for a
        // later one.
        SaveRecords::SetInt("nextGround", 1);
        // The tap keeps the plot's number, not a pointer to the plot.
        const int index = plot->groundIndex;
        return Open(kNextGroundStep, plot->node(), false, kAbove, [index] {
            if (UIRoot* r = UIRoot::Instance; r && r->uiLandLock) r->uiLandLock->Init(index);
        });
    }
    return false;
}

}  // namespace wm
