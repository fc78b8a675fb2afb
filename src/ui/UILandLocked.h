// UILandLocked: the purchase of a plot on offer screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UILandLocked : public UIBase {
    WM_COMPONENT(UILandLocked)
public:
    // Redraws the plot offer while the screen is open.
    void UpdateColor() {}
};

}  // namespace wm
