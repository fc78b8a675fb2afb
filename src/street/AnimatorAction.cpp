// AnimatorAction: a reformed building sinks, changes its model while down, and rises again.
#include "street/AnimatorAction.h"

#include "engine/core/Node.h"
#include "engine/world/Animator.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {
constexpr int kSwapping = 2;      // sink, swap the model, rise
constexpr int kIdle = 0;
constexpr int kRising = 51;       // raised by the upgrade screen's pop; settles to 50
constexpr int kRisen = 50;
constexpr int kLastEffectState = 10;
}  // namespace

void AnimatorAction::Awake() { Hook(); }

// Each handler captures this object and is registered with it as the owner argument; when no
// Animator is found, nothing is hooked.
void AnimatorAction::Hook() {
    Animator* a = FindAnimator();
    if (!a) return;
    a->SetEventHandler("BuildingDownStart", [this](const AnimationEvent&) { BuildingDownStart(); }, this);
    a->SetEventHandler("BuildingDown", [this](const AnimationEvent&) { BuildingDown(); }, this);
    a->SetEventHandler("BuildingUp", [this](const AnimationEvent&) { BuildingUp(); }, this);
}

// An Animator on this node wins over one found among its children.
Animator* AnimatorAction::FindAnimator() const {
    if (auto* a = node()->GetComponent<Animator>()) return a;
    return node()->GetComponentInChildren<Animator>(true);
}

// The search starts at the parent node, so a building without a parent yields null and callers
// must check for it.
GroundItem* AnimatorAction::Plot() const {
    return node()->parent() ? node()->parent()->GetComponentInParent<GroundItem>() : nullptr;
}

void AnimatorAction::SetState(int state) {
    if (Animator* a = FindAnimator()) {
        // BuildingDown and BuildingUp switch the controller off once it comes to rest, so it is
        // enabled again before the new state is set.
        a->SetEnabled(true);
        a->SetInteger("state", state);
    }
}

void AnimatorAction::BuildingDownStart() {
    Animator* a = FindAnimator();
    GroundItem* plot = Plot();
    auto* plan = PlanMgr::Instance;
    if (!a || a->parameterCount() == 0 || !plot || !plan) return;
    // States up to 10 get the effect, so a swap (2) shows it while the pop states 50 and 51 do
    // not.
    if (a->GetInteger("state") <= kLastEffectState)
        plan->GenerateEffect(plan->effectBuildingChanged.Get(), plot->node()->position(), plot->node(), 1.0f);
}

void AnimatorAction::BuildingDown() {
    Animator* a = FindAnimator();
    if (!a || a->parameterCount() == 0) return;
    const int state = a->GetInteger("state");
    // State stays 2 after the model is replaced, which is how BuildingUp later recognises the same
    // swap and finishes it.
    if (state == kSwapping) {
        GroundItem* plot = Plot();
        if (plot && PlanMgr::Instance) PlanMgr::Instance->GenerateBuilding(*plot, false);
    } else if (state == kIdle) {
        a->SetEnabled(false);
    }
}

void AnimatorAction::BuildingUp() {
    Animator* a = FindAnimator();
    if (!a || a->parameterCount() == 0) return;
    const int state = a->GetInteger("state");
    // 51 becomes 50 with the controller left enabled and no effects played.
    if (state == kRising) {
        a->SetInteger("state", kRisen);
    } else if (state == kSwapping) {
        a->SetInteger("state", kIdle);
        // A missing plot or PlanMgr skips only the effects; the state is already back to 0 and the
        // controller is still disabled below.
        if (GroundItem* plot = Plot(); plot && PlanMgr::Instance) {
            auto* plan = PlanMgr::Instance;
            const glm::vec3 at = plot->node()->position();
            plan->GenerateEffect(plan->effectBuildingLevelUp.Get(), at, nullptr, 1.0f);
            plan->GenerateEffect(plan->effectBuildingChangedFireworks.Get(), at, nullptr, 1.0f);
        }
        a->SetEnabled(false);
    }
}

}  // namespace wm
