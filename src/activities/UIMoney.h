// UIMoney: the reward collected notice screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIMoney : public UIBase {
    WM_COMPONENT(UIMoney)
};

}  // namespace wm
