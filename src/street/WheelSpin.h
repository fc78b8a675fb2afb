// WheelSpin: turns a vehicle's wheels as far as it rolls, whoever moves it (an agent, a tween).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class WheelSpin : public Component {
    WM_COMPONENT(WheelSpin)
public:
    std::vector<Ref<Node>> wheels;
    // Units; the wheel turns once per 2π radius driven.
    float radius = 0.16f;

    WheelSpin() = default;
    WheelSpin(const WheelSpin&) = default;
    void OnCloned(const CloneMap& map) override;
    void LateUpdate(float dt) override;

    // Radians turned so far, forward positive.
    float angle() const { return angle_; }

private:
    bool placed_ = false;
    glm::vec3 lastPosition_{0.0f};
    float angle_ = 0.0f;
};

}  // namespace wm
