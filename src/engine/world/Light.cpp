// Light registry and direction.
#include "engine/world/Light.h"

#include "engine/core/Node.h"

namespace wm {
namespace {

// Keeps the enabled lights in one shared list, which OnEnable and OnDisable maintain and the
// static lookups read.
LiveList<Light>& Lights() {
    static LiveList<Light> list;
    return list;
}

}  // namespace

glm::vec3 Light::sceneTint() const {
    // Moonlight: a grey-blue floor under the tint, so a night colour as deep as (0.08, 0.16, 0.67)
    // reads as evening on the same street rather than blacking out every shop.
    constexpr glm::vec3 kMoonFloor{0.36f, 0.38f, 0.44f};
    const glm::vec3 tint = finalColor();
    const float evening = glm::clamp(glow, 0.0f, 1.0f);
    return glm::mix(tint, tint * 0.45f + kMoonFloor, evening);
}

glm::vec3 Light::direction() const { return node() ? node()->forward() : glm::vec3(0.0f, 0.0f, 1.0f); }

Light* Light::main() {
    // Removal reshuffles the list, so the earliest light is found by its joining number, not by
    // its position.
    Light* first = nullptr;
    for (Light* l : Lights().items())
        if (!first || l->live_.order() < first->live_.order()) first = l;
    return first;
}

const std::vector<Light*>& Light::all() { return Lights().items(); }

void Light::OnEnable() { Lights().Add(this, live_); }
void Light::OnDisable() { Lights().Remove(live_); }

}  // namespace wm
