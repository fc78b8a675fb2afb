// UITip: the short floating tip screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UITip : public UIBase {
    WM_COMPONENT(UITip)
};

}  // namespace wm
