// Bounds: an axis-aligned box in world space (colliders' broadphase, renderers' culling).
#pragma once

#include <limits>

#include <glm/glm.hpp>

namespace wm {

struct Bounds {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{-std::numeric_limits<float>::max()};

    static Bounds FromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
        return {center - extents, center + extents};
    }
    // An empty box (min above max) contains nothing and grows from the first point.
    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }

    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Encapsulate(const Bounds& b) {
        min = glm::min(min, b.min);
        max = glm::max(max, b.max);
    }
    bool Contains(const glm::vec3& p) const { return glm::all(glm::lessThanEqual(min, p)) && glm::all(glm::lessThanEqual(p, max)); }

    // Clips the ray segment [tMin, tMax] to the box (slab test); false when it misses.
    // invDirection is 1 / direction per axis (infinite where the direction is 0).
    bool ClipRay(const glm::vec3& origin, const glm::vec3& invDirection, float& tMin, float& tMax) const;
};

}  // namespace wm
