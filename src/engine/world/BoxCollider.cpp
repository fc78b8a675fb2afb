// Box shape: world bounds and the exact ray test in the node's local space.
#include "engine/world/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/world/RaycastHit.h"

namespace wm {

// Keeps a box as centre and size in node space and answers ray tests against it. Changing either
// marks the shape dirty; UpdateWorldShape then derives the world bounds and caches the inverse
// matrix. IntersectRay relies on that cached matrix, so it must follow a successful update.
BoxCollider::BoxCollider(const glm::vec3& center, const glm::vec3& size) : center_(center) { SetSize(size); }

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkShapeDirty();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    if (glm::any(glm::lessThan(size, glm::vec3(0.0f))))
        Log::Error("BoxCollider on '{}': size ({}, {}, {}) must not be negative", node() ? node()->name() : "",
                   size.x, size.y, size.z);
    size_ = glm::abs(size);
    MarkShapeDirty();
}

bool BoxCollider::UpdateWorldShape() {
    const glm::mat4& toWorld = node()->localToWorld();
    glm::mat3 linear(toWorld);
    // A node scaled flat has no inverse. The limit corresponds to a uniform scale of 0.0001; below
    // it the bounds are left empty and the result is false.
    if (std::abs(glm::determinant(linear)) < 1e-12f) {
        worldBounds_ = Bounds{};
        return false;
    }
    worldToLocal_ = glm::inverse(toWorld);
    // World extents of a turned box: |linear part| times the half size.
    glm::vec3 half = size_ * 0.5f;
    // Absolute values add up each axis's reach: half sizes of 1 turned 45 degrees about Y reach
    // about 1.414 along X and Z.
    glm::mat3 absLinear(glm::abs(linear[0]), glm::abs(linear[1]), glm::abs(linear[2]));
    glm::vec3 worldCenter = glm::vec3(toWorld * glm::vec4(center_, 1.0f));
    worldBounds_ = Bounds::FromCenterExtents(worldCenter, absLinear * half);
    return true;
}

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // Affine maps keep the ray parameter, so t in local space is the world distance.
    glm::vec3 o = glm::vec3(worldToLocal_ * glm::vec4(ray.origin, 1.0f)) - center_;
    glm::vec3 d = glm::mat3(worldToLocal_) * ray.direction;
    glm::vec3 half = size_ * 0.5f;
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A parallel ray would divide by zero, so it is only checked for lying between the two
        // faces.
        if (d[axis] == 0.0f) {
            if (std::abs(o[axis]) > half[axis]) return false;
            continue;
        }
        float inv = 1.0f / d[axis];
        float t0 = (-half[axis] - o[axis]) * inv;
        float t1 = (half[axis] - o[axis]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        // On a tie the earlier axis keeps the normal, as when a ray meets an edge exactly.
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = axis;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    // A negative tNear means the ray starts inside the box or past it, and both count as a miss. A
    // size 2 box at the origin, hit from z -5 along +z, gives tNear 4.
    if (nearAxis < 0 || tNear < 0.0f || tNear > maxDistance) return false;
    glm::vec3 localNormal(0.0f);
    localNormal[nearAxis] = d[nearAxis] > 0.0f ? -1.0f : 1.0f;
    hit.distance = tNear;
    hit.point = ray.GetPoint(tNear);
    // Normals need the inverse transpose to stay perpendicular under uneven scale; normalising
    // removes the length that scale adds.
    hit.normal = glm::normalize(glm::transpose(glm::mat3(worldToLocal_)) * localNormal);
    return true;
}

}  // namespace wm
