// Frustum: the six planes of a view-projection matrix, to skip meshes the camera cannot see
// (most of the street once it has grown past a screen).
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace wm {

class Frustum {
public:
    // From an OpenGL-style view-projection matrix (clip depth -1..1).
    explicit Frustum(const glm::mat4& viewProjection);
    // True when the sphere (world units) may be seen; conservative near the corners.
    bool Intersects(const glm::vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // normalised, pointing inwards
};

}  // namespace wm
