// UIBuild: the building choice for an empty plot screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIBuild : public UIBase {
    WM_COMPONENT(UIBuild)
public:
    // Rebuilds the building list while the screen is open.
    void UpdateColor() {}
};

}  // namespace wm
