// WalkerPose: a walker's limbs swing as far as it walks and come to rest when it stops or the
// street switches it to its idle texture (only the slow breathing sway goes on); the thief's
// "player" parameter gives the robbery and the catch their own moves; a hidden walker hides whole.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/MeshRenderer.h"
#include "street/WalkerPose.h"

namespace wm::test {
namespace {

// Builds a small jointed walker in a real scene, steps the engine and reads back how the pose
// component turned the limbs. The tests drive it from outside: by moving the node, by swapping the
// texture on the root renderer, by setting an integer on an animator attached to the body, or by
// disabling the root renderer. Each change shows up only after a later engine step, so every check
// follows at least one.
constexpr const char* kIdle = "Walker/3/idle";

// Whole rotation angle, whatever the axis: w = 0.5 gives 2 * acos(0.5) = 120 degrees. The absolute
// value is needed because q and -q are the same rotation, and the cap at 1 because rounding can
// push w slightly above it, where acos returns NaN.
float Degrees(const glm::quat& q) { return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(q.w)))); }

class WalkerPoseTest : public ::testing::Test {
protected:
    WalkerPoseTest() {
        Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("street"));
        walker = scene.CreateNode("people3");
        hips = walker->AddComponent<MeshRenderer>("Walker/3");
        pose = walker->AddComponent<WalkerPose>();
        pose->idleTexture = kIdle;
        pose->body = Part(walker, "body", {0.0f, 0.38f, 0.0f});
        pose->legL = Part(walker, "legL", {-0.07f, 0.38f, 0.0f});
        pose->legR = Part(walker, "legR", {0.07f, 0.38f, 0.0f});
        // The arms hang from the body, not from the walker, so their offsets and rotations are
        // relative to the body and they follow its sway and spin.
        pose->armL = Part(pose->body.Get(), "armL", {-0.19f, 0.34f, 0.0f});
        pose->armR = Part(pose->body.Get(), "armR", {0.19f, 0.34f, 0.0f});
    }
    static Node* Part(Node* parent, const char* name, glm::vec3 at) {
        Node* n = parent->AddChild(name);
        // Each part draws through its own renderer, which is what the hiding test reads.
        n->AddComponent<MeshRenderer>(std::string("Walker/3/") + name);
        n->SetLocalPosition(at);
        return n;
    }
    // Frames of 1/60 s, the agent carrying the walker along z at `speed`; the leg's swing each frame.
    std::vector<float> Walk(float seconds, float speed) {
        std::vector<float> swings;
        // The frame count is truncated: 1.5 s gives 90 frames.
        for (int i = 0; i < int(seconds * 60.0f); ++i) {
            // The move comes before the step so that this frame's update already sees it. At speed
            // 0 the position is set unchanged and the engine still steps, so time passes for a
            // standing walker.
            walker->SetPosition(walker->position() + glm::vec3(0.0f, 0.0f, speed / 60.0f));
            engine.StepFixed();
            swings.push_back(glm::eulerAngles(pose->legL->localRotation()).x);
        }
        return swings;
    }
    // Takes radians and returns degrees. The list must hold at least one value, since both
    // iterators are dereferenced.
    static float Spread(const std::vector<float>& v) {
        auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        return glm::degrees(*hi - *lo);
    }

    // Holds the scene, and with it the node and components that the raw pointers below refer to.
    Engine engine;
    Node* walker = nullptr;
    MeshRenderer* hips = nullptr;
    WalkerPose* pose = nullptr;
};

TEST_F(WalkerPoseTest, WalkingSwingsTheLegsAndStoppingRestsThem) {
    const std::vector<float> walking = Walk(2.0f, 1.0f);
    // A swing to both sides spans up to twice kLegSwing and a swing to one side only once, so the
    // factor 1.5 tells them apart.
    EXPECT_GT(Spread(walking), 1.5f * WalkerPose::kLegSwing) << "forward and back";
    EXPECT_EQ(pose->action(), WalkerPose::Action::Walk);
    EXPECT_GT(pose->gait(), 0.9f);

    Walk(1.5f, 0.0f);  // the stride closes
    const glm::quat bodyBefore = pose->body->localRotation();
    const std::vector<float> standing = Walk(2.0f, 0.0f);
    EXPECT_LT(Spread(standing), 0.5f) << "no stride while standing";
    EXPECT_LT(Degrees(pose->legL->localRotation()), 1.0f);
    EXPECT_LT(Degrees(pose->legR->localRotation()), 1.0f);
    // The rotation gained since bodyBefore, so a constant lean of the body would not count as
    // sway.
    const float sway = Degrees(glm::inverse(bodyBefore) * pose->body->localRotation());
    EXPECT_GT(sway, 0.05f) << "it still breathes and sways";
    EXPECT_LT(sway, 6.0f);
}

TEST_F(WalkerPoseTest, TheIdleTextureStandsTheWalkerEvenWhileItIsMoved) {
    Walk(1.0f, 1.0f);
    // What SetAnim(1) does to a robbed customer.
    hips->material().SetTexture("_AnimMap", kIdle);
    // The result is dropped: the legs need time to come to rest, and that movement would spoil the
    // spread measured below.
    Walk(1.5f, 1.0f);
    EXPECT_EQ(pose->action(), WalkerPose::Action::Stand);
    EXPECT_LT(Spread(Walk(1.0f, 1.0f)), 0.5f);
    hips->material().SetTexture("_AnimMap", "Walker/3/walk");
    EXPECT_GT(Spread(Walk(1.5f, 1.0f)), WalkerPose::kLegSwing);
}

TEST_F(WalkerPoseTest, TheThiefReachesOutWhileRobbingAndSpinsWhenCaught) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("player", 0);
    controller->AddState("Loop", AnimationClip{"Loop", 1.0f, true, {}});
    Animator* ani = pose->body->AddComponent<Animator>(controller);
    // One step with the parameter still at 0, before it starts to select moves.
    engine.StepFixed();

    ani->SetInteger("player", 3);
    std::vector<float> shake;
    for (int i = 0; i < 30; ++i) {
        engine.StepFixed();
        shake.push_back(glm::eulerAngles(pose->body->localRotation()).y);
    }
    EXPECT_EQ(pose->action(), WalkerPose::Action::Rob);
    EXPECT_GT(Degrees(pose->armL->localRotation()), 60.0f) << "arms reach for the victim";
    EXPECT_GT(Spread(shake), 5.0f);

    ani->SetInteger("player", 5);
    // The new value must take effect before the reference direction is taken, or the change from
    // robbing to spinning would count as part of the turn.
    engine.StepFixed();
    const glm::vec3 ahead = pose->body->localRotation() * glm::vec3(0, 0, 1);
    for (int i = 0; i < 10; ++i) engine.StepFixed();
    const glm::vec3 later = pose->body->localRotation() * glm::vec3(0, 0, 1);
    EXPECT_EQ(pose->action(), WalkerPose::Action::Caught);
    // The dot product of two unit vectors is the cosine of the angle between them, so below 0.5
    // means more than 60 degrees apart after 10 frames.
    EXPECT_LT(glm::dot(ahead, later), 0.5f) << "a dizzy spin: well round in a sixth of a second";
}

TEST_F(WalkerPoseTest, AHiddenWalkerHidesAllItsParts) {
    engine.StepFixed();
    hips->SetEnabled(false);  // inside a shop
    engine.StepFixed();
    // The sample includes an arm, which sits one level deeper than the body and the legs, so
    // hiding must reach nested parts too.
    for (Node* part : {pose->body.Get(), pose->legL.Get(), pose->armR.Get()})
        EXPECT_FALSE(part->GetComponent<MeshRenderer>()->enabled()) << part->name();
    hips->SetEnabled(true);
    engine.StepFixed();
    for (Node* part : {pose->body.Get(), pose->legL.Get(), pose->armR.Get()})
        EXPECT_TRUE(part->GetComponent<MeshRenderer>()->enabled()) << part->name();
}

}  // namespace
}  // namespace wm::test
