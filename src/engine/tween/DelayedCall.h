// DelayedCall: the weak handle of a callback scheduled by TweenManager::Invoke (Unity's Invoke,
// a coroutine's WaitForSeconds, DOTween's DelayedCall). Reads as not alive once it has fired
// (one-shot), was cancelled, or its owner was destroyed.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace wm {

class TweenManager;

class DelayedCall {
public:
    DelayedCall() = default;

    bool IsAlive() const;
    // Stops it without calling it; nothing happens for a call that is no longer alive.
    void Cancel();

private:
    friend class TweenManager;
    DelayedCall(TweenManager* manager, std::uint32_t slot, std::uint32_t generation);

    Ref<TweenManager> manager_;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace wm
