// IAP: the in-app purchase plug-in object.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class IAP : public Component, public Singleton<IAP> {
    WM_COMPONENT(IAP)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
