// GarbageController: marks the collider of a garbage item so a tap recognises it.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class GarbageController : public Component {
    WM_COMPONENT(GarbageController)
};

}  // namespace wm
