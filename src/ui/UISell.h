// UISell: the sale of a building screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UISell : public UIBase {
    WM_COMPONENT(UISell)
};

}  // namespace wm
