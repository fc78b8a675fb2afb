// UITimePackage: the time package offer screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UITimePackage : public UIBase {
    WM_COMPONENT(UITimePackage)
};

}  // namespace wm
