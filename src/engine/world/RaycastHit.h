// RaycastHit: what a ray cast found: the collider, where, how far, and the surface normal there.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/world/Collider.h"

namespace wm {

struct RaycastHit {
    Ref<Collider> collider;  // reads as null once the collider is destroyed
    glm::vec3 point{0.0f};   // world position of the hit
    glm::vec3 normal{0.0f};  // unit surface normal in world space, facing the ray
    float distance = 0.0f;   // world units from the ray's origin

    // The node that carries the collider (its "transform"), or null once it is gone.
    Node* transform() const { return collider ? collider->node() : nullptr; }
};

}  // namespace wm
