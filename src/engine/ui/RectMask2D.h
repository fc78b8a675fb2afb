// RectMask2D: clips the drawing and the ray casts of its children to its own rect (scroll
// viewports), so list rows scrolled out of view can be neither seen nor tapped.
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace wm {

class RectMask2D : public UIBehaviour {
    WM_COMPONENT(RectMask2D)
public:
    RectMask2D() : UIBehaviour(kMask) {}
};

}  // namespace wm
