// WalkerPose: moves a walker's limbs from what the street already says about it. A walker strides
// as far as it walks (legs and arms swing, the body bobs and leans in), and standing (queueing,
// stalled, or switched to its idle texture by SetAnim) it breathes and sways. The thief reads its
// "player" parameter: 3 robs (reaching out and shaking the victim), 5 is caught (spins dizzily).
//
// It runs in LateUpdate, after the agents moved their walkers, and costs a handful of sines and
// five local rotations a walker. The parts follow the hips' renderer, so a walker hidden inside
// a shop hides whole.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class Animator;
class MeshRenderer;

class WalkerPose : public Component {
    WM_COMPONENT(WalkerPose)
public:
    enum class Action { Walk, Stand, Rob, Caught };

    Ref<Node> body, legL, legR, armL, armR;
    // "_AnimMap" texture that means standing (the role's idle texture); empty: none.
    std::string idleTexture;
    // Units walked per full stride (both legs once); about a unit-tall figure's.
    float strideLength = 0.6f;
    // Walking speed, units a second, at which the stride is full; slower walkers swing less.
    float fullStrideSpeed = 0.45f;

    WalkerPose() = default;
    WalkerPose(const WalkerPose&) = default;
    void OnCloned(const CloneMap& map) override;
    void LateUpdate(float dt) override;

    // Advances the pose by dt seconds given the distance walked in that time.
    void Step(float dt, float walked);
    Action action() const;
    // 0 standing .. 1 full stride.
    float gait() const { return gait_; }
    float phase() const { return phase_; }

    // Swing of a leg at full stride, degrees.
    static constexpr float kLegSwing = 30.0f;
    static constexpr float kArmSwing = 24.0f;

private:
    void Apply(Action action);
    void FollowVisibility();

    Ref<MeshRenderer> hips_;
    Ref<Animator> thief_;
    bool found_ = false, shown_ = true;
    bool placed_ = false;
    glm::vec3 lastPosition_{0.0f};
    glm::vec3 bodyRest_{0.0f};
    float phase_ = 0.0f, gait_ = 0.0f, clock_ = 0.0f;
};

}  // namespace wm
