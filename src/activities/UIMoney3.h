// UIMoney3: the reward collected notice, third form screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIMoney3 : public UIBase {
    WM_COMPONENT(UIMoney3)
};

}  // namespace wm
