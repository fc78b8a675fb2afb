// IncomeMgr: the floating income labels.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class IncomeMgr : public Component, public Singleton<IncomeMgr> {
    WM_COMPONENT(IncomeMgr)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
