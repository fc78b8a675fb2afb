// UIBuildingLock: the lock marker over a plot on sale, and the for-sale sign it switches.
#include "street/UIBuildingLock.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {

// Keeps a plot's sign (its other[1]) and lock (its other[3]) in step with this component's own
// marker node, which LateUpdate projects from the plot's world position onto the street's canvas
// on frames that are drawn.
Node* View(GroundItem* plot, int i) { return plot ? plot->other[i].Get() : nullptr; }

void SetShown(Node* n, bool shown) {
    // SetActive is called only on a real change, so repeating Init or Unable in the same state
    // does nothing; a null node is ignored.
    if (n && n->activeSelf() != shown) n->SetActive(shown);
}

void SignAnimation(GroundItem* plot, bool running) {
    if (Node* sign = View(plot, 1))
        if (auto* a = sign->GetComponentInChildren<Animator>(true)) a->SetEnabled(running);
}

}  // namespace

void UIBuildingLock::Init(GroundItem* _item) {
    item = _item;
    SignAnimation(_item, false);
    SetShown(View(_item, 3), true);
    SetShown(View(_item, 1), false);
    SetShown(node(), false);
}

void UIBuildingLock::Unable() {
    SetShown(node(), false);
    GroundItem* plot = item;
    SetShown(View(plot, 3), false);
    // With no plot set this is false and View gives null, so Unable then only hides the marker.
    SetShown(View(plot, 1), plot && plot->groundState == GroundForSale);
}

void UIBuildingLock::OnAnimator() { SignAnimation(item, true); }

void UIBuildingLock::OffAnimator() { SignAnimation(item, false); }

void UIBuildingLock::LateUpdate(float dt) {
    (void)dt;
    Camera* camera = Camera::main();
    auto* plan = PlanMgr::Instance;
    if (!item || !camera || !plan || !plan->uiCanvas || !Engine::Get().drawsFrames) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(item->node()->position() + tinkerUp);
    node()->SetLocalPosition(glm::vec3(plan->uiCanvas->ScreenToCanvasPoint(glm::vec2(screen)), 0.0f));
}

}  // namespace wm
