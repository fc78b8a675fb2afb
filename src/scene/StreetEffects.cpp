// StreetEffects: the effect pool, label pool and frame-rate meter of the street.
#include "scene/StreetEffects.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "street/EffectController.h"
#include "street/EffectMgr.h"
#include "street/FPS.h"
#include "street/IncomeItem.h"
#include "street/IncomeMgr.h"
#include "street/PlanMgr.h"

namespace wm {

// Connects the effect pool, the income labels and the frame-rate meter to the street manager once
// the templates exist. Awake takes the PlanMgr from its Instance or looks it up by node name, and
// does nothing when neither gives one. Wire then reuses the managers that already exist and
// creates children of the holder for the others.
void StreetEffects::Awake() {
    PlanMgr* plan = PlanMgr::Instance;
    if (!plan)
        if (Node* planNode = node()->scene()->Find("PlanMgr")) plan = planNode->GetComponent<PlanMgr>();
    if (plan) Wire(*plan, *node());
}

void StreetEffects::Wire(PlanMgr& plan, Node& holder) {
    if (Node* gold = plan.effectGold.Get()) {
        // The template may already carry the component, so one is added only when none is found.
        // The id, pool size and time are overwritten in either case.
        auto* ec = gold->GetComponent<EffectController>();
        if (!ec) ec = gold->AddComponent<EffectController>();
        ec->effectId = kGoldEffectId;
        ec->poolNumber = kGoldPool;
        ec->timeMax = 1.5f;
    }
    // The managers come with the main scene's; a street set up without them gets its own.
    EffectMgr* effects = EffectMgr::Instance ? EffectMgr::Instance : holder.AddChild("EffectMgr")->AddComponent<EffectMgr>();
    if (!effects->node) effects->node = plan.effectNode ? plan.effectNode.Get() : holder.AddChild("effectPool");

    if (Node* label = plan.incomeItem.Get()) {
        auto* item = label->GetComponent<IncomeItem>();
        if (!item) item = label->AddComponent<IncomeItem>();
        if (!item->incomeNumber) item->incomeNumber = label->GetComponentInChildren<Text>(true);
        IncomeMgr* labels =
            IncomeMgr::Instance ? IncomeMgr::Instance : holder.AddChild("IncomeMgr")->AddComponent<IncomeMgr>();
        labels->income = label;
    }
    plan.fps = FPS::Instance ? FPS::Instance : holder.AddChild("FPS")->AddComponent<FPS>();
}

}  // namespace wm
