// Mesh: triangles with per-vertex position, normal and colour, as the procedural builders make them.
// CPU data only; the renderer uploads each mesh once and draws it instanced.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    // Linear RGBA, multiplied by the material colour when drawn.
    glm::vec4 color{1.0f};
    // How much this corner shines by itself at night (lamp heads, shop windows): 0 never, 1 fully.
    float glow = 0.0f;
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    // Triangles whose right-hand-rule normal points outwards.
    std::vector<std::uint32_t> indices;

    // Axis-aligned bounds of the vertices (zero when empty), in the mesh's own space.
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
    int triangleCount() const { return int(indices.size() / 3); }
};

}  // namespace wm
