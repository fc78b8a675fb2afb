// WalkerPose: stride, idle sway, the robbery's shake and the catch's spin.
#include "street/WalkerPose.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/MeshRenderer.h"

namespace wm {
namespace {

// Poses a walker from how far its node moved over the ground since the last frame. LateUpdate
// measures that distance, Step turns it into a stride phase and a gait eased between 0 and 1, and
// Apply rebuilds the turns of body, legs and arms from them. Each pose starts from the body's rest
// position, so only the phase, the gait and the clock carry over between frames. A robbing or
// caught thief gets fixed poses that replace the stride.
constexpr float kTwoPi = 6.28318531f;
// How quickly the stride opens and closes, per second.
constexpr float kGaitRate = 5.0f;
constexpr int kThiefRobbing = 3, kThiefCaught = 5;

glm::quat Euler(float x, float y, float z) { return glm::quat(glm::radians(glm::vec3(x, y, z))); }

void Turn(const Ref<Node>& part, const glm::quat& rotation) {
    if (Node* n = part.Get()) n->SetLocalRotation(rotation);
}

}  // namespace

// The copied renderer and animator references belong to the source walker, so they are dropped and
// found_ is cleared; the clone's first LateUpdate looks up its own. Clearing placed_ keeps the gap
// between the source's last position and the clone's from counting as distance walked.
void WalkerPose::OnCloned(const CloneMap& map) {
    map.Remap(body);
    map.Remap(legL);
    map.Remap(legR);
    map.Remap(armL);
    map.Remap(armR);
    hips_.Reset(nullptr);
    thief_.Reset(nullptr);
    found_ = placed_ = false;
}

// A thief's animator decides alone; the idle texture is tested only for walkers without one.
// Before the first LateUpdate neither reference is set and the answer is Walk.
WalkerPose::Action WalkerPose::action() const {
    if (const Animator* a = thief_.Get()) {
        const int player = a->GetInteger("player");
        if (player == kThiefRobbing) return Action::Rob;
        if (player == kThiefCaught) return Action::Caught;
        return Action::Walk;
    }
    if (const MeshRenderer* r = hips_.Get(); r && !idleTexture.empty() && !r->materials.empty() &&
                                              r->materials.front().GetTexture("_AnimMap") == idleTexture)
        return Action::Stand;
    return Action::Walk;
}

void WalkerPose::FollowVisibility() {
    // A walker with no hips renderer counts as shown.
    const bool shown = !hips_ || hips_->enabled();
    if (shown == shown_) return;
    shown_ = shown;
    for (const Ref<Node>* part : {&body, &legL, &legR, &armL, &armR})
        if (Node* n = part->Get())
            if (auto* r = n->GetComponent<MeshRenderer>()) r->SetEnabled(shown);
}

void WalkerPose::LateUpdate(float dt) {
    if (!found_) {
        found_ = true;
        hips_.Reset(node()->GetComponent<MeshRenderer>());
        if (Node* b = body.Get()) {
            thief_.Reset(b->GetComponent<Animator>());
            bodyRest_ = b->localPosition();
        }
    }
    // Headless, limbs are never drawn; a thief's body carries its tap collider, so it still moves.
    if (!Engine::Get().drawsFrames && !thief_) return;
    FollowVisibility();
    const glm::vec3 at = node()->position();
    // Only x and z count, so moving up or down makes no stride. The position is recorded even
    // while the walker is hidden, so coming back into view does not add the whole hidden path in
    // one step.
    const float walked = placed_ ? glm::length(glm::vec2(at.x - lastPosition_.x, at.z - lastPosition_.z)) : 0.0f;
    lastPosition_ = at;
    placed_ = true;
    // Hidden inside a shop there is nothing to pose.
    if (shown_) Step(dt, walked);
}

void WalkerPose::Step(float dt, float walked) {
    // The speed below divides by dt.
    if (dt <= 0.0f) return;
    clock_ += dt;
    const Action now = action();
    const float speed = walked / dt;
    // At the default full-stride speed of 0.45, a walker doing 0.225 units a second aims for a
    // gait of 0.5.
    const float target = now == Action::Walk ? std::clamp(speed / fullStrideSpeed, 0.0f, 1.0f) : 0.0f;
    // With dt 0.02 a tenth of the remaining gap closes; the cap at 1 stops a step longer than 0.2
    // s from overshooting.
    gait_ += (target - gait_) * std::min(1.0f, kGaitRate * dt);
    // The phase follows distance, not time, so the legs keep pace with the ground: 0.15 units of a
    // 0.6 stride is a quarter turn. In the other actions it holds while the gait fades.
    if (now == Action::Walk) phase_ = std::fmod(phase_ + walked / strideLength * kTwoPi, kTwoPi);
    Apply(now);
}

void WalkerPose::Apply(Action now) {
    // The two weights cross-fade: swing grows with the gait while sway and breathing shrink by the
    // same share.
    const float swing = std::sin(phase_) * gait_;
    const float still = 1.0f - gait_;
    // Breathing and a slow sway, each walker out of step with the others by where it stands.
    const float own = lastPosition_.x * 1.7f + lastPosition_.z * 0.9f;
    const float breath = std::sin(clock_ * kTwoPi / 3.2f + own);
    const float sway = std::sin(clock_ * kTwoPi / 4.6f + own * 0.5f);
    glm::vec3 bodyAt = bodyRest_;
    glm::quat bodyTurn = Euler(6.0f * gait_, 0.0f, 2.2f * sway * still);
    float legL0 = kLegSwing * swing, legR0 = -kLegSwing * swing;
    glm::quat armLTurn = Euler(-kArmSwing * swing, 0.0f, -(3.0f + 2.0f * breath) * still);
    glm::quat armRTurn = Euler(kArmSwing * swing, 0.0f, (3.0f + 2.0f * breath) * still);
    // The body rides highest as the legs pass each other, twice a stride.
    bodyAt.y += 0.035f * gait_ * std::abs(std::cos(phase_)) + 0.006f * breath * still;
    // Both thief poses replace the turns worked out above but keep bodyAt.
    if (now == Action::Rob) {
        const float shake = std::sin(clock_ * 24.0f);
        bodyTurn = Euler(12.0f, 8.0f * shake, 0.0f);
        armLTurn = Euler(-80.0f + 10.0f * shake, 0.0f, 8.0f);
        armRTurn = Euler(-80.0f - 10.0f * shake, 0.0f, -8.0f);
        legL0 = 12.0f;
        legR0 = -14.0f;
    } else if (now == Action::Caught) {
        // One and a half turns a second: at clock 1 s, 540 degrees wraps to 180.
        const float spin = std::fmod(clock_ * 540.0f, 360.0f);
        bodyTurn = Euler(0.0f, spin, 12.0f * std::sin(clock_ * 9.0f));
        armLTurn = Euler(0.0f, 0.0f, -70.0f);
        armRTurn = Euler(0.0f, 0.0f, 70.0f);
        legL0 = legR0 = 0.0f;
    }
    if (Node* b = body.Get()) {
        b->SetLocalPosition(bodyAt);
        b->SetLocalRotation(bodyTurn);
    }
    Turn(legL, Euler(legL0, 0.0f, 0.0f));
    Turn(legR, Euler(legR0, 0.0f, 0.0f));
    Turn(armL, armLTurn);
    Turn(armR, armRTurn);
}

}  // namespace wm
