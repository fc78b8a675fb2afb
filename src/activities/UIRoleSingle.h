// UIRoleSingle: the card with one role screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIRoleSingle : public UIBase {
    WM_COMPONENT(UIRoleSingle)
};

}  // namespace wm
