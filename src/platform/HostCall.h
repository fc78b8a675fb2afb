// HostCall: the name-based bridge to the native host.
#pragma once

#include <functional>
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
    // Asks the host for a rewarded video; `_success` runs after a completed one, `_failed` (may be
    // empty) after one that failed. `_unLoading` and `_vedioFrom` are accepted and not used.
    virtual void RewardVedio(std::function<void()> _success, std::function<void()> _failed, bool _unLoading = false,
                             const std::string& _vedioFrom = {}) {
        (void)_success;
        (void)_failed;
        (void)_unLoading;
        (void)_vedioFrom;
    }
    // Asks the host for an interstitial advertisement.
    virtual void InterstitialVedio() {}
    // Opens the rating request (second edition).
    virtual void RequestNice() {}
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
