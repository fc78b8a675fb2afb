// CameraController: the street camera: drag panning within limits that follow the street's length,
// and scripted moves.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"

namespace wm {

class Camera;

class CameraController : public Component, public Singleton<CameraController> {
    WM_COMPONENT(CameraController)
public:
    static constexpr float kStepPerIndex = 8.0f;  // units along the street per MoveToIndex step
    static constexpr float kLimitPerThree = 2.8f; // lower limit drop per three plots beyond six
    static constexpr float kLowestLimit = -21.0f;
    static constexpr float kAcross = 2.0f;   // least pan across the street either way
    static constexpr int kOpeningPlots = 6;  // plots of the opening view, framed by homeX
    // Units above the street the 3D listener hovers at: high enough that a car passing under the
    // screen's centre pans softly across rather than jumping from side to side.
    static constexpr float kListenerHeight = 6.0f;

    // What the HUD covers at the screen's edges, in canvas units of the 720 x 1280 reference
    // (left, right, bottom, top): its button columns and its top and bottom rows. The street is
    // framed inside the rest.
    static inline glm::vec4 hudInsets{0.0f};

    Ref<Camera> playerCamera;      // the camera whose local position moves
    Ref<Node> audioListener;       // screen point that places the 3D listener
    Ref<Node> audioListener3D;     // the 3D listener, moved over the street point under it

    CameraController() = default;
    CameraController(const CameraController&) = default;

    void Awake() override { RegisterInstance(this); }
    void Start() override;
    void LateUpdate(float dt) override;
    void OnDestroy() override;

    void TouchStart();
    void Touching();
    void TouchEnd();
    // Lower vertical limit: -2.8 per three plots opened beyond six, down to -21.
    virtual void UpdateLimit();
    // Step `index` along the street (8 units each); `cur` jumps, else a 1-second move.
    virtual void MoveToIndex(int index, bool cur);

    // Pans at once, past the limits if it must, until `bounds()` (a screen rect that follows the
    // camera) lies inside the part of the screen the HUD leaves free, or as near as it fits.
    void BringIntoView(const std::function<Rect()>& bounds);
    // The part of the screen the HUD leaves free, in pixels (origin bottom-left).
    Rect FreeArea() const;
    // Across-street position of the opening view: the first plots clear of the HUD's columns.
    float homeX() const { return homeX_; }

    const glm::vec2& xLimit() const { return xLit; }
    const glm::vec2& verticalLimit() const { return verticalLit; }
    bool isDragging() const { return dragging; }

private:
    void Limit(float dt);
    void PlaceListener();
    // Screen pixels the street moves per unit of the camera's local x and y.
    glm::vec2 PixelsPerUnit(const glm::vec3& at) const;
    void StopMove();
    Node* CameraNode() const;

    Tween cTween;
    glm::vec3 touchStartPos{0.0f};
    glm::vec3 cameraTouchStartPos{0.0f};
    glm::vec3 increment{0.0f};
    float elastic = 0.02f;
    float esMoving = 0.0f;
    float lerpS = 0.0f;
    bool dragging = false;
    glm::vec2 xLit{-2.0f, 2.0f};
    float homeX_ = 0.0f;
    bool framed_ = false;  // the opening view has been placed
    bool held_ = false;    // a view framed past the limits, kept until the next drag
    glm::vec3 heldPos_{0.0f};
    glm::vec2 verticalLit{-2.0f, 2.0f};
    int subscriptions_[3] = {0, 0, 0};
};

}  // namespace wm
