// UIGuideView: the tutorial pointer overlay screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIGuideView : public UIBase {
    WM_COMPONENT(UIGuideView)
};

}  // namespace wm
