// GifMgr: the timed gift.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

// Registers itself as the shared instance on Awake and withdraws on destruction, with no other
// behaviour.
class GifMgr : public Component, public Singleton<GifMgr> {
    WM_COMPONENT(GifMgr)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
