// UIBuild: the building choice for an empty plot screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIBuild : public UIBase {
    WM_COMPONENT(UIBuild)
};

}  // namespace wm
