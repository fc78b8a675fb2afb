// UISaleTip: the sale tip panel screen.
#pragma once

#include "ui/UIBase.h"

namespace wm {

class UISaleTip : public UIBase {
    WM_COMPONENT(UISaleTip)
};

}  // namespace wm
