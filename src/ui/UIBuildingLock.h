// UIBuildingLock: the building kind still locked screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIBuildingLock : public UIBase {
    WM_COMPONENT(UIBuildingLock)
};

}  // namespace wm
