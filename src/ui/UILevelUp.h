// UILevelUp: the player level-up reward screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UILevelUp : public UIBase {
    WM_COMPONENT(UILevelUp)
};

}  // namespace wm
