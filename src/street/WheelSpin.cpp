// WheelSpin: the distance rolled along the vehicle's heading, as wheel turns.
#include "street/WheelSpin.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace wm {

// Movement is projected on the vehicle's forward axis, so sliding sideways turns nothing and
// reversing turns the wheels back; a clone measures afresh from its own place.
void WheelSpin::OnCloned(const CloneMap& map) {
    for (auto& wheel : wheels) map.Remap(wheel);
    placed_ = false;
}

void WheelSpin::LateUpdate(float) {
    const glm::vec3 at = node()->position();
    const float rolled = placed_ ? glm::dot(at - lastPosition_, node()->forward()) : 0.0f;
    lastPosition_ = at;
    placed_ = true;
    if (rolled == 0.0f || radius <= 0.0f) return;
    // At radius 0.16, rolling 0.08 units adds half a radian.
    angle_ = std::fmod(angle_ + rolled / radius, 6.28318531f);
    const glm::quat turn = glm::angleAxis(angle_, glm::vec3(1.0f, 0.0f, 0.0f));
    for (const Ref<Node>& wheel : wheels)
        if (Node* w = wheel.Get()) w->SetLocalRotation(turn);
}

}  // namespace wm
