// UIReward: the card presenting a newly owned role screen.
#pragma once

#include <functional>

#include "ui/UIBase.h"

namespace wm {

class UIReward : public UIBase {
    WM_COMPONENT(UIReward)
public:
    // Fills the new-role card for `roleId` with the actions run when it closes.
    void Init(int roleId, std::function<void()> _endAction, std::function<void()> _getBuiding) {
        (void)roleId;
        (void)_endAction;
        (void)_getBuiding;
    }
};

}  // namespace wm
