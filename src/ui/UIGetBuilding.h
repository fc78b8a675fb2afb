// UIGetBuilding: the notice of a building kind that a level-up unlocked.
#pragma once

#include <functional>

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

    static constexpr float kGuardSeconds = 2.0f;
    static constexpr int kLandGuideStep = 7;

    // Shows kind `buildingId`, keeps the action and restarts the guard time; the caller opens it.
    void Init(int buildingId, std::function<void()> action);
    void Update(float dt) override { delay -= dt; }
    // The close control: ignored during the guard time; then closes, runs the action and, once
    // per game, points the land tutorial at the plot on offer.
    void Close() override;
};

}  // namespace wm
