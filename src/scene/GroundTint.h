// GroundTint: the street's grass is the camera's clear colour rather than a mesh, since the
// camera never looks up to the horizon; a full-screen lit ground cost a third of a frame under
// software GL. The clear colour follows the sun's day-night tint as lit grass would.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace wm {

class GroundTint : public Component {
    WM_COMPONENT(GroundTint)
public:
    // The grass as drawn in full daylight.
    static constexpr glm::vec3 kGrass{165.0f / 255.0f, 220.0f / 255.0f, 113.0f / 255.0f};

protected:
    void LateUpdate(float dt) override;
};

}  // namespace wm
