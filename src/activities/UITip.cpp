// UITip: the floating tip and its 2-second hide.
#include "activities/UITip.h"

#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

namespace wm {

namespace {
constexpr float kTipSeconds = 2.0f;
}  // namespace

void UITip::Tip(const std::string& tex) {
    if (Text* t = textTip.Get()) t->SetText(tex);
    node()->SetActive(true);
    hide_.Cancel();
    Ref<UITip> self(this);
    hide_ = TweenManager::Get().Invoke(this, kTipSeconds, [self] {
        if (UITip* tip = self.Get()) tip->node()->SetActive(false);
    });
}

}  // namespace wm
