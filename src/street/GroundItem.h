// GroundItem: one plot of the street: its state, its building and the building's levels.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class GroundItem : public Component {
    WM_COMPONENT(GroundItem)
};

}  // namespace wm
