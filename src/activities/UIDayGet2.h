// UIDayGet2: the day-task screen screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIDayGet2 : public UIBase {
    WM_COMPONENT(UIDayGet2)
};

}  // namespace wm
