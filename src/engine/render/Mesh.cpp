// Mesh bounds.
#include "engine/render/Mesh.h"

namespace wm {

// Starts from the first vertex, not zero, so a mesh away from the origin gets tight bounds.
glm::vec3 Mesh::boundsMin() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 lo = vertices.front().position;
    for (const MeshVertex& v : vertices) lo = glm::min(lo, v.position);
    return lo;
}

glm::vec3 Mesh::boundsMax() const {
    if (vertices.empty()) return glm::vec3(0.0f);
    glm::vec3 hi = vertices.front().position;
    // Each axis is taken alone, so the result need not be a vertex.
    for (const MeshVertex& v : vertices) hi = glm::max(hi, v.position);
    return hi;
}

}  // namespace wm
