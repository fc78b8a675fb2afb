// ScreenPhoto: a marker component the layouts carry; it has no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class ScreenPhoto : public Component {
    WM_COMPONENT(ScreenPhoto)
};

}  // namespace wm
