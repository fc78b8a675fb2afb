// UIBuildingLock: the lock marker that follows a plot on offer (placed by the street, not a screen).
#pragma once


#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace wm {

class GroundItem;

class UIBuildingLock : public Component {
    WM_COMPONENT(UIBuildingLock)
public:
    GroundItem* item = nullptr;      // plot followed
    glm::vec3 tinkerUp{0.0f};        // world offset above the plot, set in the template

    void Init(GroundItem* _item) { item = _item; }
};

}  // namespace wm
