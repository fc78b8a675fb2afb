// SceneLighting: what the world shaders need from the directional light, taken once a frame.
// The light's scene tint is the day-night tint; the ambient follows it, so night falls over the
// whole street and not only on its sunny faces.
#pragma once

#include <glm/glm.hpp>

namespace wm {

class Light;

struct SceneLighting {
    glm::vec3 toLight{0.3f, 0.8f, 0.5f};  // unit vector towards the sun
    glm::vec3 lightColor{0.0f};           // sun colour on lit faces
    glm::vec3 sky{0.5f};                  // ambient from above
    glm::vec3 ground{0.3f};               // ambient from below
    float shadowStrength = 0.0f;          // blob shadow opacity, 0..1
    float shadowFloor = 0.0f;             // the light's shadowFloor
    float glow = 0.0f;                    // the light's glow: how much lamps and windows shine

    // From the main light, or a soft grey overcast when there is none.
    static SceneLighting From(const Light* light);
};

}  // namespace wm
