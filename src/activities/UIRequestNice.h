// UIRequestNice: the rating request screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIRequestNice : public UIBase {
    WM_COMPONENT(UIRequestNice)
};

}  // namespace wm
