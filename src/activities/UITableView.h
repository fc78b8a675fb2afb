// UITableView: the lucky wheel screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UITableView : public UIBase {
    WM_COMPONENT(UITableView)
};

}  // namespace wm
