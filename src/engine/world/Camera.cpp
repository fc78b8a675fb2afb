// Camera projections and point conversions.
#include "engine/world/Camera.h"

#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace wm {
namespace {

// Converts points between world, viewport, screen and canvas space, and keeps the list of enabled
// cameras. World points go through node-local space, where +z is the viewing depth, then to
// viewport fractions, then to pixels inside the camera's rect; the reverse path undoes each step.
// Screen and viewport points carry that depth in z, so a round trip needs it kept. Cameras join
// the list in OnEnable and leave it in OnDisable, and main picks from it.
LiveList<Camera>& Cameras() {
    static LiveList<Camera> list;
    return list;
}

// Keeps a divisor away from zero without losing its sign.
float NonZero(float v) {
    constexpr float tiny = 1e-6f;
    return std::abs(v) < tiny ? (v < 0.0f ? -tiny : tiny) : v;
}

}  // namespace

glm::vec2 Camera::screenSize() const {
    // Without an engine the conversions still work, on a fixed portrait size.
    if (!Engine::Exists()) return {720.0f, 1280.0f};
    const Engine& e = Engine::Get();
    return {float(e.screenWidth), float(e.screenHeight)};
}

float Camera::pixelWidth() const { return screenSize().x * rect.z; }
float Camera::pixelHeight() const { return screenSize().y * rect.w; }

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    float h = pixelHeight();
    return h > 0.0f ? pixelWidth() / h : 1.0f;
}

void Camera::SetAspect(float value) {
    // The negated test also catches NaN, and a rejected value leaves the previous aspect in place.
    if (!(value > 0.0f) || !std::isfinite(value)) {
        Log::Error("Camera on '{}': aspect {} must be a positive ratio", node() ? node()->name() : "", value);
        return;
    }
    aspectOverride_ = value;
}

// Only rotation and position are undone, so the node's scale does not affect what the camera sees.
glm::vec3 Camera::ToLocal(const glm::vec3& world) const {
    return glm::inverse(node()->rotation()) * (world - node()->position());
}

glm::vec3 Camera::FromLocal(const glm::vec3& local) const { return node()->position() + node()->rotation() * local; }

glm::vec2 Camera::HalfExtentAt(float depthAlong) const {
    // fieldOfView is the full vertical angle in degrees, hence the half. At 60 degrees and depth
    // 10 the half height is about 5.77; an orthographic view ignores depth.
    float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f) * depthAlong;
    return {halfHeight * aspect(), halfHeight};
}

// With a 90 degree view and aspect 1, local (2, 0, 4) has half extent 4 and maps to (0.75, 0.5,
// 4). Behind a perspective camera the extent turns negative and mirrors x and y, so callers must
// check that z is positive.
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 local = ToLocal(world);
    glm::vec2 half = HalfExtentAt(orthographic ? 1.0f : NonZero(local.z));
    return {0.5f + 0.5f * local.x / NonZero(half.x), 0.5f + 0.5f * local.y / NonZero(half.y), local.z};
}

// The z given is the distance along the view axis, not along the ray. At z 0 a perspective camera
// returns its own position for every x and y.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    glm::vec2 half = HalfExtentAt(viewport.z);
    return FromLocal({(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z});
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    glm::vec2 size = screenSize();
    return {(screen.x - rect.x * size.x) / NonZero(pixelWidth()), (screen.y - rect.y * size.y) / NonZero(pixelHeight()),
            screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    glm::vec2 size = screenSize();
    return {rect.x * size.x + viewport.x * pixelWidth(), rect.y * size.y + viewport.y * pixelHeight(), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel: the viewport point shifts the origin and leaves the
    // direction alone.
    if (orthographic) return Ray(onNear, node()->forward());
    // Every depth of a viewport point lies on one line through the camera.
    glm::vec3 atOne = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
    return Ray(onNear, atOne - node()->position());
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

glm::mat4 Camera::worldToCameraMatrix() const {
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), node()->position()) * glm::mat4_cast(node()->rotation());
    // The flip turns local +z forward into the -z that GLM's projections look along by default. It
    // is applied after the inverse pose, so it acts in camera space.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        glm::vec2 half = HalfExtentAt(1.0f);
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

float Camera::CanvasScaleFactor(const glm::vec2& screenSize, const glm::vec2& referenceSize, float match) {
    if (!(screenSize.x > 0 && screenSize.y > 0 && referenceSize.x > 0 && referenceSize.y > 0)) {
        Log::Error("Camera::CanvasScaleFactor: screen {}x{} and reference {}x{} must be positive sizes", screenSize.x,
                   screenSize.y, referenceSize.x, referenceSize.y);
        return 1.0f;
    }
    // Blending logarithms makes doubling and halving cancel out: twice the reference width and
    // half its height at match 0.5 give 1. Match 0 follows width alone, 1 height alone.
    float logWidth = std::log2(screenSize.x / referenceSize.x);
    float logHeight = std::log2(screenSize.y / referenceSize.y);
    return std::exp2(glm::mix(logWidth, logHeight, glm::clamp(match, 0.0f, 1.0f)));
}

glm::vec2 Camera::ScreenPointToCanvasPoint(const glm::vec2& screen, const glm::vec2& screenSize, float canvasScale,
                                           const glm::vec2& pivot) {
    if (!(canvasScale > 0.0f)) {
        Log::Error("Camera::ScreenPointToCanvasPoint: canvas scale {} must be positive", canvasScale);
        return glm::vec2(0.0f);
    }
    // The pivot is the screen fraction where the canvas has its origin. On a 1080 wide screen with
    // pivot 0.5 and scale 1.5, x 810 becomes 180.
    return (screen - screenSize * pivot) / canvasScale;
}

glm::vec2 Camera::WorldToCanvasPoint(const glm::vec3& world, float canvasScale) const {
    glm::vec3 s = WorldToScreenPoint(world);
    return ScreenPointToCanvasPoint({s.x, s.y}, screenSize(), canvasScale);
}

// Among enabled cameras the tagged one with the lowest live order wins, then the lowest untagged;
// null when none is enabled. Comparing orders makes the choice independent of the list's
// arrangement.
Camera* Camera::main() {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (Camera* c : Cameras().items()) {
        if (!first || c->live_.order() < first->live_.order()) first = c;
        if (c->node()->tag == kMainCameraTag && (!tagged || c->live_.order() < tagged->live_.order())) tagged = c;
    }
    return tagged ? tagged : first;
}

// Returned by reference, so the contents change as cameras are enabled and disabled.
const std::vector<Camera*>& Camera::allCameras() { return Cameras().items(); }

void Camera::OnEnable() { Cameras().Add(this, live_); }
void Camera::OnDisable() { Cameras().Remove(live_); }

}  // namespace wm
