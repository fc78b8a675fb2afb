// UIDayGet: the night-end summary screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIDayGet : public UIBase {
    WM_COMPONENT(UIDayGet)
};

}  // namespace wm
