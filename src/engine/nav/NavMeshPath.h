// NavMeshPath: a path found on a navigation mesh, as the corner points to walk through.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace wm {

enum class NavMeshPathStatus {
    Complete,  // reaches the target
    Partial,   // ends at the reachable point nearest the target
    Invalid,   // no path: a point is off the mesh
};

struct NavMeshPath {
    std::vector<glm::vec3> corners;  // from the start to the end, both included
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    // Sum of the corner-to-corner lengths, world units.
    float Length() const {
        float sum = 0.0f;
        for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
        return sum;
    }
};

}  // namespace wm
