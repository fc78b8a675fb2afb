// Slab clipping of rays against axis-aligned boxes.
#include "engine/world/Bounds.h"

#include <cmath>
#include <utility>

namespace wm {

bool Bounds::ClipRay(const glm::vec3& origin, const glm::vec3& invDirection, float& tMin, float& tMax) const {
    for (int axis = 0; axis < 3; ++axis) {
        float inv = invDirection[axis];
        if (std::isinf(inv)) {
            // Parallel to this slab: inside it or never.
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        float t0 = (min[axis] - origin[axis]) * inv;
        float t1 = (max[axis] - origin[axis]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        tMin = t0 > tMin ? t0 : tMin;
        tMax = t1 < tMax ? t1 : tMax;
        if (tMin > tMax) return false;
    }
    return true;
}

}  // namespace wm
