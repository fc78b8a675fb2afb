// PlanMgr: the street manager: plots, walkers, bursts and timed events.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "street/GroundItem.h"

namespace wm {

class PlanMgr : public Component, public Singleton<PlanMgr> {
    WM_COMPONENT(PlanMgr)
public:
    // The street's plots, in plot order; screens address a plot by its index here.
    std::vector<Ref<GroundItem>> grounds;

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }

    // Looks for the next tutorial step once a screen has closed; the tutorial flow fills it in.
    virtual void UpdateGuideWhileCloseUI() {}
};

}  // namespace wm
