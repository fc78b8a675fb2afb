// Camera: projections against known values, world-screen round trips, rays, canvas points, main.
#include <glm/gtc/matrix_transform.hpp>

#include "WorldFixture.h"
#include "engine/world/Camera.h"

namespace wm::test {
namespace {

// The tolerance is absolute and applies to x, y and z separately. Failures point at these lines
// and not at the caller, so loops over poses add a SCOPED_TRACE.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class CameraTest : public WorldTest {
protected:
    Camera* MakeCamera(const glm::vec3& position, const glm::vec3& euler, float fov = 60.0f, bool ortho = false) {
        Node* n = Make("camera", position);
        n->SetLocalEulerAngles(euler);
        auto* cam = n->AddComponent<Camera>();
        cam->fieldOfView = fov;
        cam->orthographic = ortho;
        cam->orthographicSize = 6.0f;
        return cam;
    }
};

TEST_F(CameraTest, ProjectsKnownPointsOfASquareNinetyDegreeView) {
    engine.screenWidth = 1000;
    engine.screenHeight = 1000;
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0}, 90.0f);
    // At 90 degrees on a square screen the visible half width equals the depth, so x / z runs from
    // -1 to 1 across the 1000 pixels. For (0, -1.5, 3), y / z is -0.5, which lands a quarter of
    // the way up, at 250.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {500, 500, 5}, 1e-3f);
    ExpectNear(cam->WorldToScreenPoint({1, 0, 1}), {1000, 500, 1}, 1e-3f);    // right edge
    ExpectNear(cam->WorldToScreenPoint({-2, 2, 2}), {0, 1000, 2}, 1e-3f);     // top left, y up
    ExpectNear(cam->WorldToScreenPoint({0, -1.5f, 3}), {500, 250, 3}, 1e-3f);
    // The viewport rect moves and shrinks the pixel area.
    cam->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // The pixel area is now 500 x 1000. An aspect of 1 keeps the half width equal to the depth, so
    // x from -1 to 1 at depth 1 fills pixels 500 to 1000.
    cam->SetAspect(1.0f);
    ExpectNear(cam->WorldToScreenPoint({1, 0, 1}), {1000, 500, 1}, 1e-3f);
    ExpectNear(cam->WorldToScreenPoint({-1, 0, 1}), {500, 500, 1}, 1e-3f);
}

struct PoseCase {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    float fov;
    bool ortho;
};

// Shared by the three pose loops below, so a pose added here must suit them all. The set mixes
// pitch, yaw, roll, a wide field of view and an orthographic view.
const PoseCase kPoses[] = {
    {"street view", {0, 12, -14}, {40, 0, 0}, 35.0f, false},
    {"turned and rolled", {3, 5, 2}, {20, 130, 10}, 60.0f, false},
    {"wide from below", {-4, -1, 8}, {-30, -70, 0}, 100.0f, false},
    {"orthographic from above", {1, 20, 1}, {90, 0, 0}, 60.0f, true},
};

TEST_F(CameraTest, ScreenPointsRoundTripToTheSameWorldPoint) {
    const glm::vec3 points[] = {{0, 0, 0}, {2, 0, -3}, {-1.5f, 1, -8}, {0.3f, 0.2f, 4}};
    for (const auto& pose : kPoses) {
        SCOPED_TRACE(pose.name);
        Camera* cam = MakeCamera(pose.position, pose.euler, pose.fov, pose.ortho);
        for (const auto& p : points) {
            glm::vec3 s = cam->WorldToScreenPoint(p);
            // z is the depth along the camera's forward.
            EXPECT_NEAR(s.z, glm::dot(p - cam->node()->position(), cam->node()->forward()), 1e-3f);
            // The depth check above also covers points behind the camera; the way back is tried
            // only for those beyond the near plane.
            if (s.z <= cam->nearClipPlane) continue;
            ExpectNear(cam->ScreenToWorldPoint(s), p, 2e-3f);
        }
        // This pose's camera goes before the next one is made, and the frame lets the removal take
        // effect.
        Destroy(cam->node());
        Frames(1);
    }
}

TEST_F(CameraTest, RayThroughTheScreenCentreIsTheForwardAxis) {
    for (const auto& pose : kPoses) {
        SCOPED_TRACE(pose.name);
        Camera* cam = MakeCamera(pose.position, pose.euler, pose.fov, pose.ortho);
        // The middle of a 720 x 1280 screen.
        Ray r = cam->ScreenPointToRay({360, 640, 0});
        glm::vec3 forward = cam->node()->forward();
        ExpectNear(r.direction, forward, 1e-4f);
        ExpectNear(r.origin, pose.position + forward * cam->nearClipPlane, 1e-4f);
        // Any screen point's ray passes through the world point under it.
        glm::vec3 target(1, 0.5f, -2);
        glm::vec3 s = cam->WorldToScreenPoint(target);
        Ray through = cam->ScreenPointToRay(s);
        // The dot product is the distance along the ray, given a direction of unit length.
        // GetPoint then yields the ray's closest point to the target, which equals the target only
        // if the line passes through it. The sign of the distance is not checked.
        float along = glm::dot(target - through.origin, through.direction);
        ExpectNear(through.GetPoint(along), target, 2e-3f);
        Destroy(cam->node());
        Frames(1);
    }
}

TEST_F(CameraTest, MatricesAgreeWithTheConversions) {
    for (const auto& pose : kPoses) {
        SCOPED_TRACE(pose.name);
        Camera* cam = MakeCamera(pose.position, pose.euler, pose.fov, pose.ortho);
        glm::mat4 viewProj = cam->projectionMatrix() * cam->worldToCameraMatrix();
        // Counts the points that were really compared, so a pose whose points were all skipped
        // fails instead of passing with nothing tested.
        int compared = 0;
        // The fixed points plus one known to lie in front of every pose.
        const glm::vec3 ahead = cam->node()->position() + cam->node()->forward() * 5.0f + glm::vec3(0.3f, -0.2f, 0.1f);
        for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(2, 1, -3), glm::vec3(-1, 0.5f, 6), ahead}) {
            glm::vec4 clip = viewProj * glm::vec4(p, 1.0f);
            // Dividing by w gives coordinates from -1 to 1 inside the view; below, x * 0.5 + 0.5
            // turns them into a fraction of the screen size.
            glm::vec3 ndc = glm::vec3(clip) / clip.w;
            glm::vec3 s = cam->WorldToScreenPoint(p);
            if (s.z <= cam->nearClipPlane) continue;  // behind the near plane the matrices clip
            EXPECT_NEAR((ndc.x * 0.5f + 0.5f) * 720.0f, s.x, 0.05f);
            EXPECT_NEAR((ndc.y * 0.5f + 0.5f) * 1280.0f, s.y, 0.05f);
            ++compared;
        }
        EXPECT_GT(compared, 0);
        Destroy(cam->node());
        Frames(1);
    }
}

TEST_F(CameraTest, CanvasPointsFollowTheCanvasScale) {
    const glm::vec2 reference(720, 1280);
    EXPECT_FLOAT_EQ(Camera::CanvasScaleFactor({1440, 2560}, reference, 0.5f), 2.0f);
    // The last argument weighs width against height: 0 takes 720 / 720 = 1, and 1 takes 1600 /
    // 1280 = 1.25. In the cases with 0.5 and 0.3 both ratios agree, so the weight makes no
    // difference.
    EXPECT_FLOAT_EQ(Camera::CanvasScaleFactor({720, 1600}, reference, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(Camera::CanvasScaleFactor({720, 1600}, reference, 1.0f), 1.25f);
    EXPECT_NEAR(Camera::CanvasScaleFactor({1080, 1920}, reference, 0.3f), 1.5f, 1e-5f);
    // The origin is the screen centre unless a pivot is passed: (0 - 720) / 2 = -360 and (0 -
    // 1280) / 2 = -640. The pivot {0, 0} two lines down moves it to the corner.
    EXPECT_EQ(Camera::ScreenPointToCanvasPoint({0, 0}, {1440, 2560}, 2.0f), glm::vec2(-360, -640));
    EXPECT_EQ(Camera::ScreenPointToCanvasPoint({1440, 2560}, {1440, 2560}, 2.0f), glm::vec2(360, 640));
    EXPECT_EQ(Camera::ScreenPointToCanvasPoint({100, 50}, {1000, 1000}, 1.0f, {0, 0}), glm::vec2(100, 50));

    engine.screenWidth = 1440;
    engine.screenHeight = 2560;
    // From 10 up and 10 back, a 45 degree pitch looks straight at the world origin, which must
    // therefore land on the canvas centre.
    Camera* cam = MakeCamera({0, 10, -10}, {45, 0, 0});
    glm::vec2 centre = cam->WorldToCanvasPoint({0, 0, 0}, 2.0f);
    EXPECT_NEAR(centre.x, 0.0f, 1e-2f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-2f);
    // One unit up in the world moves the point up the canvas.
    EXPECT_GT(cam->WorldToCanvasPoint({0, 1, 0}, 2.0f).y, 10.0f);

    LogCatcher log;
    // A scale of zero gives the zero point and a log entry, not a division by zero.
    EXPECT_EQ(Camera::ScreenPointToCanvasPoint({1, 1}, {10, 10}, 0.0f), glm::vec2(0));
    EXPECT_TRUE(log.Contains("canvas scale"));
}

TEST_F(CameraTest, MainPrefersTheTaggedLiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera* tagged = MakeCamera({0, 0, 0}, {0, 0, 0});
    // With no tagged camera the first one made is returned.
    EXPECT_EQ(Camera::main(), first);
    tagged->node()->tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), tagged);
    // An inactive node rules a camera out even when it is tagged, and so does a disabled
    // component, as the next steps show.
    tagged->node()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->node()->SetActive(true);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), tagged);
    Destroy(tagged->node());
    Frames(1);
    // The tagged camera is gone and the first is still disabled, so there is no candidate until it
    // is enabled again.
    EXPECT_EQ(Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
}

}  // namespace
}  // namespace wm::test
