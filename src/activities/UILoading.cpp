// UILoading: the purchase cover.
#include "activities/UILoading.h"

#include "engine/core/Node.h"

namespace wm {

// Opens the cover and restarts its timeout on each call; CloseLoading cancels that timer before
// closing.
void UILoading::OpenLoading() {
    OpenOnce();
    RestartTimer(kTimeoutSeconds, [this] {
        if (node()->activeSelf()) CloseListed();
    });
}

void UILoading::CloseLoading() {
    CancelTimer();
    CloseListed();
}

}  // namespace wm
