// DelayedCall handle: looks its call up in the manager by slot and generation.
#include "engine/tween/DelayedCall.h"

#include "engine/tween/TweenManager.h"

namespace wm {

DelayedCall::DelayedCall(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
    : manager_(manager), slot_(slot), generation_(generation) {}

bool DelayedCall::IsAlive() const {
    TweenManager* m = manager_.Get();
    return m && m->FindCall(slot_, generation_) != nullptr;
}

void DelayedCall::Cancel() {
    TweenManager* m = manager_.Get();
    if (auto* call = m ? m->FindCall(slot_, generation_) : nullptr) m->CancelCall(*call);
}

}  // namespace wm
