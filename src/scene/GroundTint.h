// GroundTint: the street's lawn is the camera's clear colour rather than a mesh, since the
// camera never looks up to the horizon; a full-screen lit ground cost a third of a frame under
// software GL. The clear colour is the lawn of the city whose map is shown, and follows the
// sun's day-night tint as lit grass would.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class GroundTint : public Component {
    WM_COMPONENT(GroundTint)
public:
    // The lawn as drawn in full daylight before any map is known (the first city's).
    static constexpr glm::vec3 kGrass{165.0f / 255.0f, 220.0f / 255.0f, 113.0f / 255.0f};
    // The cities' maps and their lawns, in city order: the first active map's lawn is drawn.
    std::vector<Ref<Node>> maps;
    std::vector<glm::vec3> lawns;

    // The lawn of the map shown, in full daylight.
    glm::vec3 Lawn() const;
    void OnCloned(const CloneMap& map) override;

protected:
    void LateUpdate(float dt) override;
};

}  // namespace wm
