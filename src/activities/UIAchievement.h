// UIAchievement: the achievements list and its claims.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Node.h"
#include "ui/UIBase.h"

namespace wm {

class UIAchievement : public UIBase {
    WM_COMPONENT(UIAchievement)
public:
    Ref<Node> achieveItem;  // row template
    Ref<Node> grid;
    std::int64_t num = 0;   // diamonds claimed since the screen opened
    std::array<std::int64_t, 4> watchDiamond{10, 20, 50, 100};
    std::array<std::int32_t, 4> watchNeed{1, 3, 6, 10};

    // Marks newly complete achievements claimable and refreshes the HUD marker; the achievements
    // screen fills it in.
    virtual void UpdateAchieveCanGet() {}
};

}  // namespace wm
