// UIGetBuilding: the notice of a building kind that a level-up unlocked.
#pragma once

#include <functional>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIGetBuilding : public UIBase {
    WM_COMPONENT(UIGetBuilding)
public:
    Ref<Image> building;
    Ref<Text> buildingName;
    std::function<void()> endAction;  // run after closing
    float delay = 2.0f;               // seconds before closing is allowed

    // Keeps the action and restarts the guard time; the level-up screen opens the notice.
    void Init(int buildingId, std::function<void()> action) {
        (void)buildingId;
        endAction = std::move(action);
        delay = 2.0f;
    }
};

}  // namespace wm
