// UIMain: the main HUD screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIMain : public UIBase {
    WM_COMPONENT(UIMain)
};

}  // namespace wm
