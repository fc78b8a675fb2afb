// Frustum: plane extraction (Gribb and Hartmann) and the sphere test.
#include "engine/render/Frustum.h"

namespace wm {

// Adds each of the matrix's x, y and z rows to its w row, and subtracts it, to get six inward
// planes, then rejects a sphere that lies wholly behind one of them.
Frustum::Frustum(const glm::mat4& m) {
    glm::vec4 row[4];
    // glm indexes by column first, so a row is gathered across the four columns.
    for (int i = 0; i < 4; ++i) row[i] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (glm::vec4& p : planes_) {
        // Unit normals make the plane test a distance in world units, comparable with the radius.
        float length = glm::length(glm::vec3(p));
        if (length > 0.0f) p /= length;
    }
}

bool Frustum::Intersects(const glm::vec3& center, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), center) + p.w < -radius) return false;
    return true;
}

}  // namespace wm
