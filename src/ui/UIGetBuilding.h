// UIGetBuilding: the new building obtained screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIGetBuilding : public UIBase {
    WM_COMPONENT(UIGetBuilding)
};

}  // namespace wm
