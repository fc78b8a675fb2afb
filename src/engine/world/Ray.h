// Ray: an origin and a unit direction in world space, as ray casts and cameras use them.
#pragma once

#include <glm/glm.hpp>

namespace wm {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length when made by the engine

    Ray() = default;
    // Normalises the direction; a zero direction stays zero and ray casts refuse it.
    Ray(const glm::vec3& o, const glm::vec3& d) : origin(o), direction(Normalized(d)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

private:
    static glm::vec3 Normalized(const glm::vec3& d) {
        float len = glm::length(d);
        return len > 0.0f ? d / len : glm::vec3(0.0f);
    }
};

}  // namespace wm
