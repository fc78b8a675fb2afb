// ScrollGridSetup: configuring a scroll view and its content's grid for one axis.
#include "ui/ScrollGridSetup.h"

#include "engine/core/Log.h"

namespace wm {

// Prepares a scroll view and its content's grid to run along one axis, then gives callers that
// axis's positions and spacing. Take writes the settings first and collects the laid-out cells
// last; the position helpers then pick x or y from the direction, so the same caller code serves
// both axes.
ScrollGridSetup::Parts ScrollGridSetup::Take(Node* view, Direction dir, const ScrollGridLayout& layout,
                                             const char* owner) {
    Parts parts;
    ScrollRect* rect = view ? view->GetComponent<ScrollRect>() : nullptr;
    RectTransform* content = rect ? rect->content.Get() : nullptr;
    GridLayoutGroup* grid = content ? content->node()->GetComponent<GridLayoutGroup>() : nullptr;
    // A missing view, scroll rect, content or grid all end up as a null grid, so this one test
    // covers the chain, before any setting is changed.
    if (!grid) {
        Log::Error("{} '{}': needs a scroll view whose content has a grid layout", owner, view ? view->Path() : "?");
        return parts;
    }
    const bool horizontal = dir == Direction::Horizontal;
    rect->movementType = layout.movement;
    rect->horizontal = horizontal;
    rect->vertical = !horizontal;
    rect->StopMovement();
    // Holds the view's actual rect size, not its sizeDelta.
    parts.sizeDelta = rect->rectTransform()->rect().size();
    // Hang the content from the view's start edge, keeping where it shows.
    const glm::vec2 anchor = horizontal ? glm::vec2(0.0f, 0.5f) : glm::vec2(0.5f, 1.0f);
    content->SetAnchors(anchor, anchor);
    // With pivot and anchor at the same point, the anchored position is the distance between the
    // two start edges, zero at the start.
    content->SetPivot(anchor);
    grid->childAlignment = layout.alignment;
    grid->startAxis = layout.fillOrder;
    grid->constraint = layout.constraint;
    grid->constraintCount = layout.count < 1 ? 1 : layout.count;
    parts.rect = rect;
    parts.grid = grid;
    // Comes after the grid settings because Items rebuilds the layout with them.
    parts.trans = Items(*grid);
    return parts;
}

std::vector<Ref<RectTransform>> ScrollGridSetup::Items(GridLayoutGroup& grid) {
    grid.Rebuild();
    std::vector<Ref<RectTransform>> items;
    for (const auto& child : grid.node()->children())
        if (child->activeSelf()) items.emplace_back(RectTransform::Of(child.get()));
    return items;
}

float ScrollGridSetup::ContentAt(const ScrollRect& rect, Direction dir) {
    return rect.content ? rect.content->anchoredPosition()[Axis(dir)] : 0.0f;
}

void ScrollGridSetup::SetContentAt(ScrollRect& rect, Direction dir, float at) {
    if (!rect.content) return;
    glm::vec2 p = rect.content->anchoredPosition();
    p[Axis(dir)] = at;
    rect.content->SetAnchoredPosition(p);
}

float ScrollGridSetup::ItemAt(const RectTransform& item, Direction dir) {
    // The grid anchors its cells at the content's top-left corner.
    return item.anchoredPosition()[Axis(dir)];
}

// The distance between neighbouring cells' centres: cells of 200 with spacing 20 lie 220 apart.
float ScrollGridSetup::Pitch(const GridLayoutGroup& grid, Direction dir) {
    return grid.cellSize[Axis(dir)] + grid.spacing[Axis(dir)];
}

}  // namespace wm
