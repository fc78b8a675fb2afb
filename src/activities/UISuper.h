// UISuper: the superstar offer screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UISuper : public UIBase {
    WM_COMPONENT(UISuper)
};

}  // namespace wm
