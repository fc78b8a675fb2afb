// UITip: the self-hiding tip.
#include "ui/UITip.h"

#include "engine/core/Node.h"

namespace wm {

void UITip::Tip(const std::string& tex) {
    SetTipText(tex);
    node()->SetActive(true);
    RestartTimer(kShowSeconds, [this] { node()->SetActive(false); });
}

}  // namespace wm
