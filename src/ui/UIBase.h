// UIBase: every screen of the game; it lives inactive until the screen manager opens it.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class UIBase : public Component {
public:
    // Called after the screen was activated and added to the open list.
    virtual void Open() {}
    // Called after the screen was removed and deactivated, on the full close path only.
    virtual void Close() {}
};

}  // namespace wm
