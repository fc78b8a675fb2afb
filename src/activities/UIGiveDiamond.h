// UIGiveDiamond: the diamond store screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIGiveDiamond : public UIBase {
    WM_COMPONENT(UIGiveDiamond)
};

}  // namespace wm
