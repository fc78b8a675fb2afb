// UIWatchGet: the a video for diamonds screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIWatchGet : public UIBase {
    WM_COMPONENT(UIWatchGet)
};

}  // namespace wm
