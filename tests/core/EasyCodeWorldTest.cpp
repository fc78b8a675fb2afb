// Rays, turning toward a point, the point under the pointer, random picks and the delayed call.
#include <algorithm>
#include <set>

#include "CoreFixture.h"
#include "core/EasyCode.h"
#include "engine/input/Input.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/Camera.h"

namespace wm::test {
namespace {

using EasyCodeWorldTest = CoreFixture;

// Exercises the EasyCode helpers that need a running scene: ray casts, turning a node, projecting
// the pointer, random picks and delayed calls. Each test builds its own nodes, steps the engine
// with Frames and then reads the result. Expected numbers follow from the geometry or from the
// fixed step of 1/60 s.
TEST_F(EasyCodeWorldTest, Ray3DReturnsTheNearestHitOrAnEmptyRecord) {
    Node* shop = scene.CreateNode("shop");
    shop->SetPosition({2.5f, 0.0f, 0.0f});
    shop->AddComponent<BoxCollider>(glm::vec3(0.0f), glm::vec3(1.0f));
    Frames(1);
    RaycastHit hit = EasyCode::Ray3D({0, 0, 0}, {1, 0, 0}, 2.5f);
    ASSERT_NE(hit.transform(), nullptr);
    EXPECT_EQ(hit.transform()->name(), "shop");
    // The box is one unit wide around x = 2.5, so its near face is at 2.0: within reach of a ray
    // of 2.5, out of reach of one of 1.5.
    EXPECT_FLOAT_EQ(hit.distance, 2.0f);
    EXPECT_EQ(EasyCode::Ray3D({0, 0, 0}, {-1, 0, 0}, 2.5f).transform(), nullptr);
    EXPECT_EQ(EasyCode::Ray3D({0, 0, 0}, {1, 0, 0}, 1.5f).transform(), nullptr) << "beyond the ray's length";
    EXPECT_EQ(EasyCode::Ray3D({0, 0, 0}, {0, 0, 0}, 10.0f).transform(), nullptr);
    EXPECT_FALSE(EasyCode::Ray2D({0, 0}, {1, 0}, 10.0f));
}

TEST_F(EasyCodeWorldTest, LookAtPosTurnsAboutZTowardTheOtherNode) {
    Node* target = scene.CreateNode("target");
    Node* t1 = scene.CreateNode("t1");
    t1->SetPosition({-1.0f, 1.0f, 5.0f});  // z is ignored
    Frames(1);
    // From the origin to (-1, 1) the direction is 135 degrees; the third argument is added to it,
    // so -45 gives 90 below.
    EasyCode::LookAtPos(t1, target, 0.0f, 1000.0f);  // frame time x ladder >= 1: all the way
    EXPECT_NEAR(target->eulerAngles().z, 135.0f, 1e-3f);
    EasyCode::LookAtPos(t1, target, -45.0f, 1000.0f);
    EXPECT_NEAR(target->eulerAngles().z, 90.0f, 1e-3f);
    // Half a frame's worth: halfway there by spherical interpolation.
    target->SetEulerAngles({0, 0, 0});
    // deltaTime x (0.5 / deltaTime) is 0.5, and half of the way from 0 to 90 is 45.
    EasyCode::LookAtPos(t1, target, -45.0f, 0.5f / engine.time.deltaTime);
    EXPECT_NEAR(target->eulerAngles().z, 45.0f, 1e-3f);
    LogCapture quiet;
    EasyCode::LookAtPos(nullptr, target, 0.0f, 1.0f);
    EXPECT_EQ(quiet.Count(LogLevel::Error, {"LookAtPos"}), 1);
}

TEST_F(EasyCodeWorldTest, PointUnderThePointerAtTheTargetsDepth) {
    // This has to come before the camera is created.
    EXPECT_EQ(EasyCode::GetVector_CameraMain({3, 2, 0}), glm::vec3(0.0f)) << "no camera";
    Node* eye = scene.CreateNode("Main Camera");
    eye->tag = Camera::kMainCameraTag;
    eye->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    Input::Get().PointerMove({360.0f, 640.0f});  // the middle of the 720 x 1280 screen
    Frames(1);
    const glm::vec3 p = EasyCode::GetVector_CameraMain({3, 2, 0});
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f) << "on the camera's axis, as deep as the target";
}

TEST_F(EasyCodeWorldTest, RandomCountPicksDistinctValuesOfTheList) {
    const std::vector<int> list = {4, 8, 15, 16, 23, 42};
    // The picks are random, so one round could pass by luck; twenty make a repeated value likely
    // to show.
    for (int round = 0; round < 20; ++round) {
        auto picked = EasyCode::RandomCount(list, 4);
        ASSERT_TRUE(picked);
        ASSERT_EQ(picked->size(), 4u);
        EXPECT_EQ(std::set<int>(picked->begin(), picked->end()).size(), 4u);
        for (int v : *picked) EXPECT_NE(std::find(list.begin(), list.end(), v), list.end()) << v;
    }
    // The count must be smaller than the list: six of six is refused as well as seven.
    EXPECT_FALSE(EasyCode::RandomCount(list, 6));
    EXPECT_FALSE(EasyCode::RandomCount(list, 7));
    EXPECT_FALSE(EasyCode::RandomCount({}, 0));
    // Zero picks from a filled list is a success with an empty vector, unlike the empty result for
    // an empty list.
    EXPECT_EQ(EasyCode::RandomCount(list, 0), std::vector<int>{});
    EXPECT_FALSE(EasyCode::RandomCount({1, 1, 1, 2}, 3)) << "two distinct values can never give three";
}

TEST_F(EasyCodeWorldTest, DelayInvokeCallsOnceAfterItsDelayUnlessItsOwnerGoes) {
    Node* owner = scene.CreateNode("owner");
    Node* doomed = scene.CreateNode("doomed");
    int fired = 0, lost = 0, neverStarted = 0;
    auto routine = EasyCode::DelayInvoke([&] { ++fired; }, 0.5f);
    // The returned routine is dropped without Start, so its callback must never run.
    EasyCode::DelayInvoke([&] { ++neverStarted; }, 0.1f);
    DelayedCall call = routine.Start(owner);
    EasyCode::DelayInvoke([&] { ++lost; }, 0.5f).Start(doomed);
    Frames(10);
    // Destroyed after 10 frames, well before the 30 that its 0.5 s delay takes.
    engine.Destroy(doomed);
    Frames(19);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(call.IsAlive());
    Frames(1);  // 30 frames of 1/60 s
    EXPECT_EQ(fired, 1);
    // Two more delays' worth of frames would reveal a call that repeats.
    Frames(60);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(neverStarted, 0);
    EXPECT_FALSE(call.IsAlive());
}

}  // namespace
}  // namespace wm::test
