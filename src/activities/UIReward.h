// UIReward: the card presenting a newly owned role screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIReward : public UIBase {
    WM_COMPONENT(UIReward)
};

}  // namespace wm
