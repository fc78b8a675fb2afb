// CombineMesh: merges the static scenery meshes below its object into one draw when it starts.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class CombineMesh : public Component {
    WM_COMPONENT(CombineMesh)
public:
    // Hides the part renderers and shows this object's combined renderer, one material per part.
    void Start() override;
};

}  // namespace wm
