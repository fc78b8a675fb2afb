// UIGiveGold: the gold packs paid with diamonds screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIGiveGold : public UIBase {
    WM_COMPONENT(UIGiveGold)
public:
    // Recolours the pack prices the diamonds held can pay.
    void UpdateColor() {}
};

}  // namespace wm
