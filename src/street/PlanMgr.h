// PlanMgr: the street manager: plots, walkers, bursts and timed events.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class PlanMgr : public Component, public Singleton<PlanMgr> {
    WM_COMPONENT(PlanMgr)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
