// UIIncome: the offline income screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIIncome : public UIBase {
    WM_COMPONENT(UIIncome)
};

}  // namespace wm
