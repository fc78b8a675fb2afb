// UIShop2: the building upgrade screen screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIShop2 : public UIBase {
    WM_COMPONENT(UIShop2)
public:
    // Refreshes the upgrade prices while the screen is open.
    void UpdateColor() {}
};

}  // namespace wm
