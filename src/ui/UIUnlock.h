// UIUnlock: the second plot purchase dialog screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIUnlock : public UIBase {
    WM_COMPONENT(UIUnlock)
};

}  // namespace wm
