// UICarPeople: the car-people offer screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UICarPeople : public UIBase {
    WM_COMPONENT(UICarPeople)
};

}  // namespace wm
