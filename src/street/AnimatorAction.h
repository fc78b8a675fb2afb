// AnimatorAction: the building's animation events that sink, swap and raise a reformed building.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class Animator;
class GroundItem;

class AnimatorAction : public Component {
    WM_COMPONENT(AnimatorAction)
public:
    // Hooks the three events on the building's controller.
    void Awake() override;
    // Enables the controller and sets its integer "state".
    void SetState(int state);

    void BuildingDownStart();
    void BuildingDown();
    void BuildingUp();

private:
    Animator* FindAnimator() const;
    GroundItem* Plot() const;
    void Hook();
};

}  // namespace wm
