// UIAchievement: the achievements screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIAchievement : public UIBase {
    WM_COMPONENT(UIAchievement)
};

}  // namespace wm
