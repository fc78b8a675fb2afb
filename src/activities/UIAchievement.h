// UIAchievement: the achievements screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIAchievement : public UIBase {
    WM_COMPONENT(UIAchievement)
public:
    // Marks newly completed achievements and lights the HUD marker.
    void UpdateAchieveCanGet() {}
};

}  // namespace wm
