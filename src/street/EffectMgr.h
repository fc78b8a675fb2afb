// EffectMgr: the pool of visual effects.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class EffectMgr : public Component, public Singleton<EffectMgr> {
    WM_COMPONENT(EffectMgr)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
