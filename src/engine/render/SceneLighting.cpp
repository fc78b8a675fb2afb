// SceneLighting: the sun's share and the ambient split of the light's colour.
#include "engine/render/SceneLighting.h"

#include <algorithm>

#include "engine/world/Light.h"

namespace wm {

SceneLighting SceneLighting::From(const Light* light) {
    SceneLighting s;
    if (!light) {
        s.lightColor = glm::vec3(0.35f);
        s.sky = glm::vec3(0.55f);
        s.ground = glm::vec3(0.4f);
        return s;
    }
    const glm::vec3 tint = light->sceneTint();
    s.glow = std::clamp(light->glow, 0.0f, 1.0f);
    glm::vec3 toLight = -light->direction();
    s.toLight = glm::length(toLight) > 0.0f ? glm::normalize(toLight) : glm::vec3(0, 1, 0);
    // The moon lights sunny faces less than the sun: at night the street is mostly ambient.
    s.lightColor = tint * 0.62f * (1.0f - 0.45f * s.glow);
    // A bright toy town: generous sky light, a warm bounce from the ground.
    s.sky = tint * glm::vec3(0.46f, 0.50f, 0.56f);
    s.ground = tint * glm::vec3(0.30f, 0.27f, 0.24f);
    s.shadowStrength =
        light->shadows ? std::clamp(light->intensity, 0.0f, 1.0f) * 0.45f * (1.0f - 0.6f * s.glow) : 0.0f;
    s.shadowFloor = light->shadowFloor;
    return s;
}

}  // namespace wm
