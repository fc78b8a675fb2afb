// UICarPeople: the car-people offer.
#pragma once

#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UICarPeople : public UIBase {
    WM_COMPONENT(UICarPeople)
public:
    Ref<Text> textDiamond;
    int need = 20;  // price in diamonds
};

}  // namespace wm
