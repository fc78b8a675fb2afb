// UIGivePower: smile-coin packs paid with diamonds.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "ui/UIBase.h"

namespace wm {

class UIGivePower : public UIBase {
    WM_COMPONENT(UIGivePower)
public:
    std::vector<Ref<Button>> gridButton;
    std::int32_t buyNumber = 0;  // bought since the screen opened

    // Recolours the pack prices the diamonds held can pay.
    virtual void UpdateColor() {}
};

}  // namespace wm
