// ScrollRect: a scroll view; dragging moves its content inside the viewport, and after release
// the content coasts (inertia) and springs back inside the bounds (elastic), as in Unity.
//
// The content is a child of the viewport (the scroll view's own rect when no viewport is set).
// Dragging a button inside the content scrolls: the view takes the drag and the button's press is
// cancelled. Motion runs in LateUpdate on unscaled time, so it keeps going when the game pauses
// time. Positions and velocities are in canvas units of the viewport.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace wm {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    WM_COMPONENT(ScrollRect)
public:
    enum class MovementType {
        Unrestricted,  // the content goes anywhere
        Elastic,       // it may be pulled past the edges and springs back
        Clamped,       // it stops at the edges
    };

    ScrollRect() = default;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the spring takes to bring pulled-out content back; usually 0.1.
    float elasticity = 0.1f;
    // Keep moving after release.
    bool inertia = true;
    // Fraction of the speed left after one second of coasting; usually 0.135.
    float decelerationRate = 0.135f;
    // Told the normalized position whenever the content moved or the bounds changed.
    UIEvent<glm::vec2> onValueChanged;

    // Canvas units per second.
    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 value) { velocity_ = value; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 value);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate(float dt) override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* View() const;
    void UpdateBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentAnchoredPosition(glm::vec2 position);
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    glm::vec2 ViewPoint(glm::vec2 screenPoint) const;
    void Move(float dt);
    void Notify();

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    mutable Bounds view_, content_;
    Bounds prevView_, prevContent_;
    glm::vec2 prevPosition_{0.0f};
    bool hasPrev_ = false;
};

}  // namespace wm
