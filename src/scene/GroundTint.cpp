// GroundTint: the clear colour as the shown city's sunlit lawn.
#include "scene/GroundTint.h"

#include "engine/world/Camera.h"
#include "engine/world/Light.h"

namespace wm {

glm::vec3 GroundTint::Lawn() const {
    // Stops at the shorter list, so a map without a lawn is never read.
    for (std::size_t i = 0; i < maps.size() && i < lawns.size(); ++i)
        if (const Node* map = maps[i].Get(); map && map->activeSelf()) return lawns[i];
    return kGrass;
}

void GroundTint::OnCloned(const CloneMap& map) {
    // Without this a clone would keep watching the original's maps; the lawns are plain values.
    for (auto& m : maps) map.Remap(m);
}

void GroundTint::LateUpdate(float) {
    Camera* camera = node()->GetComponent<Camera>();
    if (!camera) return;
    const Light* sun = Light::main();
    // The clamp means the tint can only darken: 0.5 halves a channel, 2 counts as 1.
    const glm::vec3 tint = sun ? glm::clamp(sun->sceneTint(), 0.0f, 1.0f) : glm::vec3(1.0f);
    camera->backgroundColor = glm::vec4(Lawn() * tint, 1.0f);
}

}  // namespace wm
