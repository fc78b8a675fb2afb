// UINotEnough: the not enough currency screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UINotEnough : public UIBase {
    WM_COMPONENT(UINotEnough)
};

}  // namespace wm
