// Light: a directional light shining along its node's forward; its colour times intensity is the
// street's day-night tint.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/world/LiveList.h"

namespace wm {

class Light : public Component {
    WM_COMPONENT(Light)
public:
    // Linear RGB; a warm white at noon, a deep blue at night.
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    // 1 is full daylight; 0 turns the light off.
    float intensity = 1.0f;
    bool shadows = true;
    // The top of the flat layers shadows must show on (a road over the ground): a shadow blob
    // lies a little above this or above the foot of what casts it, whichever is higher, so the
    // layers under it never cover it and the ones above always do.
    float shadowFloor = 0.0f;
    // How far the evening has come, 0 by day to 1 at full night: lamps and windows shine by this
    // much, shadows fade and the dark tint is lifted toward a moonlit blue, so a deep night colour
    // still shows the street.
    float glow = 0.0f;

    // Unit direction the light travels in (the node's forward), world space.
    glm::vec3 direction() const;
    glm::vec3 finalColor() const { return color * intensity; }
    // The tint the street is shown in: finalColor(), lifted toward moonlight as glow rises.
    glm::vec3 sceneTint() const;

    // The light that joined first among the live ones; null if none.
    static Light* main();
    static const std::vector<Light*>& all();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LiveSlot live_;
};

}  // namespace wm
