// UIGivePower: the smile-coin packs paid with diamonds screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIGivePower : public UIBase {
    WM_COMPONENT(UIGivePower)
public:
    // Recolours the pack prices the diamonds held can pay.
    void UpdateColor() {}
};

}  // namespace wm
