// UIDrawList: every live graphic of every canvas in draw order, with what a renderer and the ray
// cast need: screen corners, final colour, clip rect and whether it blocks the pointer.
//
// Order: canvases (and nested canvases that override sorting) by sortingOrder, ties in the order
// they were enabled; inside a canvas, tree order (parent before children, siblings in order).
// Later items draw on top. Building brings every rect of the walked trees up to date.
#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace wm {

class Graphic;
class Node;

struct UIDrawItem {
    Graphic* graphic = nullptr;
    // Screen pixels, origin bottom-left: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> corners{};
    // The graphic's colour × its control's tint, alpha × every enclosing group's alpha.
    glm::vec4 color{1.0f};
    // Screen pixels; only meaningful when clipped (inside a RectMask2D).
    Rect clip;
    bool clipped = false;
    // raycastTarget, and every enclosing group blocks ray casts.
    bool raycastable = false;
    int sortingOrder = 0;
};

class UIDrawList {
public:
    // Rebuilds from every live canvas; no allocation once the buffers have grown.
    void Build();
    const std::vector<UIDrawItem>& items() const { return items_; }
    // Hits at a screen point (pixels, bottom-left origin), topmost first, into `out`.
    void Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) const;

private:
    struct Inherited {
        float alpha = 1.0f;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
    };
    struct Segment {
        Node* root;
        Inherited state;
        RectTransform::Space space;
        int order;
        int seq;
        std::size_t begin = 0, end = 0;
    };
    void Walk(Node& node, Inherited state, const RectTransform::Space& parentSpace, const Segment& segment);
    void AddItem(Node& node, Graphic& graphic, const RectTransform::Space& space, const Inherited& state,
                 int order);
    void Reorder();

    std::vector<UIDrawItem> items_;
    std::vector<UIDrawItem> scratch_;
    std::vector<Segment> segments_;
};

}  // namespace wm
