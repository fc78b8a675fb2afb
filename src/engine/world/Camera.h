// Camera: a perspective (or orthographic) view from its node, looking along the node's forward
// (+z) with y up, and the conversions between world, viewport, screen and canvas points.
//
// Screen points are pixels with the origin at the bottom left (y up); their z is the depth in
// world units along the camera's forward. Viewport points run 0..1 over the camera's rect.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/world/LiveList.h"
#include "engine/world/Ray.h"

namespace wm {

class Camera : public Component {
    WM_COMPONENT(Camera)
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical field of view, degrees; 60 is usual, the street camera uses about 30-40.
    float fieldOfView = 60.0f;
    // Clip planes, world units along forward.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    // Half the view's height in world units, when orthographic.
    float orthographicSize = 5.0f;
    // Normalised viewport on the screen: x, y, width, height (a shake nudges x and y).
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    // For the renderer: draw order (higher draws later), clear colour, layers drawn.
    float depth = 0.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = ~std::uint32_t(0);

    // Width / height of the camera's pixel rect, unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectOverride_ = 0.0f; }
    // The camera's rect in pixels of the engine's screen (720 x 1280 headless).
    float pixelWidth() const;
    float pixelHeight() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Screen point (pixels) with z = depth in world units in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // Ray from the near plane through the screen point (pixels; z ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // OpenGL conventions (camera space looks down -z, clip depth -1..1), for the renderer.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // --- canvas points (a UI canvas drawn over the whole screen)
    // Scale of a canvas of referenceSize (720 x 1280) shown on screenSize pixels, blending the
    // width fit (match 0) and the height fit (match 1) logarithmically, as UI canvases scale.
    static float CanvasScaleFactor(const glm::vec2& screenSize, const glm::vec2& referenceSize, float match);
    // A screen point (pixels) as a local point of a screen-wide canvas scaled by canvasScale:
    // canvas units from the canvas pivot (its centre by default), y up.
    static glm::vec2 ScreenPointToCanvasPoint(const glm::vec2& screen, const glm::vec2& screenSize, float canvasScale,
                                              const glm::vec2& pivot = {0.5f, 0.5f});
    // World point as seen by this camera, as a local point of such a canvas (for overlays above
    // shops and walkers). Points behind the camera come out mirrored; check WorldToScreenPoint's z.
    glm::vec2 WorldToCanvasPoint(const glm::vec3& world, float canvasScale) const;

    // The first live camera tagged "MainCamera", else the first live camera; null if none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 ToLocal(const glm::vec3& world) const;
    glm::vec3 FromLocal(const glm::vec3& local) const;
    glm::vec2 HalfExtentAt(float depth) const;  // half the view's size at a depth, world units
    glm::vec2 screenSize() const;

    float aspectOverride_ = 0.0f;
    LiveSlot live_;
};

}  // namespace wm
