// The timer and single-entry opening of the small pop-ups.
#include "ui/UITimedPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "ui/UIRoot.h"

namespace wm {

void UITimedPopup::OnCloned(const CloneMap& map) { map.Remap(textTip); }

// Looks in the manager's list and not at the node, so a pop-up activated directly, as UITip does,
// counts as not listed.
bool UITimedPopup::IsListed() const {
    UIRoot* root = UIRoot::Instance;
    if (!root) return false;
    return std::any_of(root->openList.begin(), root->openList.end(),
                       [this](const Ref<UIBase>& s) { return s == this; });
}

void UITimedPopup::SetTipText(const std::string& tex) {
    if (textTip) textTip->SetText(tex);
}

void UITimedPopup::OpenOnce() {
    UIRoot* root = UIRoot::Instance;
    if (!root) {
        Log::Warning("{}: no screen manager to open it", node()->name());
        return;
    }
    if (!IsListed()) root->Open(this);
}

void UITimedPopup::CloseListed() {
    if (UIRoot* root = UIRoot::Instance; root && IsListed()) root->Close(this, true, true);
}

void UITimedPopup::RestartTimer(float seconds, std::function<void()> then) {
    // Without the cancel, a notice shown at 0 s would still close its replacement shown at 1.5 s
    // after 0.5 s, instead of at 3.5 s.
    timer_.Cancel();
    timer_ = TweenManager::Get().Invoke(this, seconds, std::move(then));
}

void UITimedPopup::PopAndClose(const std::string& tex, std::function<void()> then) {
    SetTipText(tex);
    OpenOnce();
    RestartTimer(kShowSeconds, [this, then = std::move(then)] {
        // Closing comes before the callback, so `then` runs with this pop-up already off the list
        // and may open another screen.
        CloseListed();
        if (then) then();
    });
}

}  // namespace wm
