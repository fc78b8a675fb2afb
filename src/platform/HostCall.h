// HostCall: the name-based bridge to the native host.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class HostCall : public Component, public Singleton<HostCall> {
    WM_COMPONENT(HostCall)
public:
    // Sends an analytics event to the host.
    virtual void TrelkSendEvent(const std::string& action, const std::string& label) {
        (void)action;
        (void)label;
    }
    // Opens the rating request (second edition).
    virtual void RequestNice() {}
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
