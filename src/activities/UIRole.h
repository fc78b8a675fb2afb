// UIRole: the role shop.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIRole : public UIBase {
    WM_COMPONENT(UIRole)
public:
    Ref<Text> textCoin;
    Ref<Text> textRole;
    Ref<Node> grid;
    Ref<Node> role;  // row template
    int get = -1;    // role bought during this visit, -1 if none

    // Refreshes the smile coins and the list while the shop is open.
    virtual void UpdateUIRole() {}
};

}  // namespace wm
