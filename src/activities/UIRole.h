// UIRole: the role shop screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UIRole : public UIBase {
    WM_COMPONENT(UIRole)
public:
    // Refreshes the smile coins and the list while the shop is open.
    void UpdateUIRole() {}
};

}  // namespace wm
