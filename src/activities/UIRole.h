// UIRole: the role shop screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIRole : public UIBase {
    WM_COMPONENT(UIRole)
};

}  // namespace wm
