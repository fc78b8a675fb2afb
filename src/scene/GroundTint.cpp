// GroundTint: the clear colour as sunlit grass.
#include "scene/GroundTint.h"

#include "engine/core/Node.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"

namespace wm {

void GroundTint::LateUpdate(float) {
    Camera* camera = node()->GetComponent<Camera>();
    if (!camera) return;
    const Light* sun = Light::main();
    // Clamping keeps a sun brighter than 1 from lifting the grass above kGrass; without a main
    // light the tint is 1, plain daylight.
    const glm::vec3 tint = sun ? glm::clamp(sun->finalColor(), 0.0f, 1.0f) : glm::vec3(1.0f);
    camera->backgroundColor = glm::vec4(kGrass * tint, 1.0f);
}

}  // namespace wm
