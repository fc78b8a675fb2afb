// UILoginReward: the daily login reward screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UILoginReward : public UIBase {
    WM_COMPONENT(UILoginReward)
};

}  // namespace wm
