// Graphic: base of everything a UI renderer draws (Image, Text); colour and ray-cast target.
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/ui/UIBehaviour.h"

namespace wm {

class Material;

class Graphic : public UIBehaviour {
public:
    // A shader material of its own (a pulsing ring); null draws with the default UI material.
    // Shared, as a material is: copies of the graphic and other graphics given it see its changes.
    std::shared_ptr<Material> material;
    // RGBA, 0..1 each.
    glm::vec4 color{1.0f};
    // False lets touches pass through to what lies below (labels over buttons, decorations).
    bool raycastTarget = true;

    // The tint of the control that drives this graphic for its state (pressed, disabled); drawn
    // as color × tint, so the game's own colour survives state changes.
    glm::vec4 transitionTint() const { return tint_; }
    void SetTransitionTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 drawColor() const { return color * tint_; }

protected:
    Graphic() : UIBehaviour(kGraphic) {}

private:
    glm::vec4 tint_{1.0f};
};

}  // namespace wm
