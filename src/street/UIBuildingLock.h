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

    // Shows the plot locked by level: the sign stops and hides, the lock shows, the marker hides.
    void Init(GroundItem* _item);
    // Hides the marker and the lock; the sign shows exactly while the plot is for sale.
    void Unable();
    // Starts / stops the for-sale sign's animation.
    void OnAnimator();
    void OffAnimator();
    // Stays over the plot.
    void LateUpdate(float dt) override;
};

}  // namespace wm
