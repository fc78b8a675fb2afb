// UIReward: the card presenting a newly owned role: its picture, name,
// favourite shop and power.
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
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

    UIReward() = default;
    UIReward(const UIReward&) = default;
    void OnCloned(const CloneMap& map) override;

    // Fills the card for `roleId` and keeps the two actions; the caller opens it.
    virtual void Init(int roleId, std::function<void()> _endAction, std::function<void()> _getBuiding);
    // The close button: closes the card, then, when no other screen is open, runs
    // endAction and getBuilding.
    void Sure();
};

}  // namespace wm
