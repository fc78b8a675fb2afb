// UIGiveDiamond: the diamond store.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "ui/UIBase.h"

namespace wm {

class UIGiveDiamond : public UIBase {
    WM_COMPONENT(UIGiveDiamond)
public:
    Ref<Node> grid;
    std::int32_t buyNumber = 0;  // bought since the screen opened
};

}  // namespace wm
