// UIRoleMgr: the role book screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIRoleMgr : public UIBase {
    WM_COMPONENT(UIRoleMgr)
};

}  // namespace wm
