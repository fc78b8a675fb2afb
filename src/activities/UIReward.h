// UIReward: the card presenting a newly owned role.
#pragma once

#include <functional>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIReward : public UIBase {
    WM_COMPONENT(UIReward)
public:
    Ref<Image> model;
    Ref<Text> textUnlock;
    Ref<Text> textComplete;
    Ref<Text> textCostPower;
    Ref<Button> buttonSure;
    std::function<void()> endAction;
    std::function<void()> getBuilding;

    // Keeps the two actions; the card is brought on screen by its caller.
    virtual void Init(int roleId, std::function<void()> _endAction, std::function<void()> _getBuiding) {
        (void)roleId;
        endAction = std::move(_endAction);
        getBuilding = std::move(_getBuiding);
    }
};

}  // namespace wm
