// UILoading: the waiting cover during purchases screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UILoading : public UIBase {
    WM_COMPONENT(UILoading)
};

}  // namespace wm
