// HostCall: the name-based bridge to the native host.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class HostCall : public Component, public Singleton<HostCall> {
    WM_COMPONENT(HostCall)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
