// LoginRewardItem: one day cell of the login reward screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class LoginRewardItem : public Component {
    WM_COMPONENT(LoginRewardItem)
public:
    Ref<Text> days;
    Ref<Image> bg;
    Ref<Image> diamond;  // the reward icon
    Ref<Text> number;
};

}  // namespace wm
