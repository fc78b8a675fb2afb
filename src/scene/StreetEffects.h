// StreetEffects: wires the street's visual services into the main scene: the effect pool, the
// income label pool and the frame-rate meter, with poolable gold effect and label templates.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class PlanMgr;

class StreetEffects : public Component {
    WM_COMPONENT(StreetEffects)
public:
    // Gold coins show at every payment; this many play at once before the oldest is taken over.
    static constexpr int kGoldPool = 12;
    static constexpr int kGoldEffectId = 0;

    // Needs the street's templates: add it after them.
    void Awake() override;

    static void Wire(PlanMgr& plan, Node& holder);
};

}  // namespace wm
