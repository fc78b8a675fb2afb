// RaycastHit2D: what a 2D ray cast found; empty (no transform) when it found nothing.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Node.h"

namespace wm {

struct RaycastHit2D {
    Ref<Node> transform;     // null: nothing was hit
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    float distance = 0.0f;

    explicit operator bool() const { return bool(transform); }
};

}  // namespace wm
