// UIMoney2: the reward collected notice, second form screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIMoney2 : public UIBase {
    WM_COMPONENT(UIMoney2)
};

}  // namespace wm
