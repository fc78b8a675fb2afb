// UIScenes: the city selection screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIScenes : public UIBase {
    WM_COMPONENT(UIScenes)
};

}  // namespace wm
