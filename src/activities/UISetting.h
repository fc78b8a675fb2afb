// UISetting: the settings screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UISetting : public UIBase {
    WM_COMPONENT(UISetting)
};

}  // namespace wm
