// RectTransform: a UI node's rectangle, placed by anchors in its parent's rectangle, a pivot, an
// anchored position and a size delta (Unity's model), in canvas units.
//
// It drives the node's local position: the pivot sits at anchor reference + anchoredPosition in
// the parent's local space (whose origin is the parent's pivot). Moving the node directly (a tween,
// SetPosition) is read back as a new anchoredPosition, so world transforms and tweens keep working.
// When a rect changes size, its children are re-placed at once; a node moved to another parent
// keeps its anchoredPosition, unless it was moved with worldPositionStays, which keeps it in place.
// A rect added to a node that is already placed off its origin keeps the node where it is.
//
// Under a screen-overlay canvas, world space is screen pixels with the origin bottom-left.
#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace wm {

class RectTransform : public UIBehaviour {
    WM_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };
    using Corners = std::array<glm::vec3, 4>;  // bottom-left, top-left, top-right, bottom-right

    RectTransform() : UIBehaviour(kRect) {}

    // The node's rect, added when missing. Null for a null node.
    static RectTransform* Of(Node* node);

    // Anchors as fractions of the parent's rect: (0,0) its bottom-left, (1,1) its top-right.
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Fraction of its own rect that sits at the node's origin; (0.5,0.5) is the centre.
    glm::vec2 pivot() const { return pivot_; }
    void SetPivot(glm::vec2 value);
    // Pivot relative to the anchor reference point, canvas units.
    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    // Size minus the anchors' span; with point anchors it is the size. Canvas units.
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(glm::vec2 value);
    // Edges relative to the anchor corners (offsetMin bottom-left, offsetMax top-right).
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Every placement value at once (layout groups); a no-op when nothing differs.
    void SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 anchoredPosition, glm::vec2 sizeDelta);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins the rect to one edge of its parent, `inset` from it, `size` across it (canvas units).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rect in its own local space (x, y relative to the pivot). Canvas units.
    Rect rect() const;
    Corners GetLocalCorners() const;
    Corners GetWorldCorners() const;
    // Bounds of the world corners: screen pixels, bottom-left origin, under an overlay canvas.
    Rect screenRect() const;
    // Bounds in the root canvas's local space: canvas units, origin at the canvas centre.
    Rect canvasRect() const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;
    // The screen point in this rect's local space (relative to its pivot).
    glm::vec2 ScreenPointToLocalPoint(glm::vec2 screenPoint) const;

    // Re-reads parent size and node position now; queries do this themselves.
    void ForceUpdateRectTransforms() const { Sync(); }

    // --- used by the canvas walk, which brings a whole tree up to date top-down in one pass
    struct Space {
        glm::vec2 min{0.0f};
        glm::vec2 size{0.0f};
        bool operator==(const Space&) const = default;
    };
    // Places this rect in a parent space already brought up to date; returns its own child space.
    Space SyncWith(const Space& parent) const;

private:
    void Sync() const;
    Space ParentSpace() const;
    RectTransform* ParentRect() const;
    Space ChildSpace() const { return {-pivot_ * size_, size_}; }
    void PushToChildren() const;
    void NotifySizeChange() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    // Derived state, refreshed by Sync.
    mutable glm::vec2 anchored_{0.0f};
    mutable glm::vec2 size_{100.0f};
    mutable glm::vec2 lastLocal_{0.0f};  // the local position last written, to notice outside moves
    mutable Space pushed_;               // the child space children were last placed in
    mutable bool bound_ = false;
    mutable bool pushedOnce_ = false;
    mutable bool sizeNotified_ = false;
    mutable glm::vec2 notifiedSize_{0.0f};  // the size the node's components last heard of
    mutable Node* parentNode_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
};

}  // namespace wm
