// RaycastResult: one UI element under a screen point.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace wm {

class Graphic;

struct RaycastResult {
    Ref<Node> node;            // the node of the graphic hit
    Ref<Graphic> graphic;
    glm::vec2 screenPosition{0.0f};
    int sortingOrder = 0;      // of the canvas it draws in
    int depth = 0;             // place in draw order; higher draws later, on top

    bool isValid() const { return bool(node); }
};

}  // namespace wm
