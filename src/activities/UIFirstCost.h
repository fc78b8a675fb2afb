// UIFirstCost: the first-purchase pack screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIFirstCost : public UIBase {
    WM_COMPONENT(UIFirstCost)
};

}  // namespace wm
