// LoginItem: one building row of the offline income list.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace wm {

class LoginItem : public Component {
    WM_COMPONENT(LoginItem)
public:
    Ref<Text> buildingName;
    Ref<Text> buildingLevel;
    Ref<Text> income;
};

}  // namespace wm
