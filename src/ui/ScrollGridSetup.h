// ScrollGridSetup: what the scroll grids share: taking the scroll view and the grid layout of its content,
// configuring both for the grid's axis, and reading the items' positions.
//
// Positions are measured from the content's start edge, the way the grids' formulas read them: horizontally
// the content hangs from the view's left edge (its x is that of its left edge from the view's left edge, an
// item's x its centre from the content's left edge); vertically it hangs from the view's top edge (y of its
// top edge from the view's top, an item's y, negative, its centre from the content's top). Canvas units.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextAnchor.h"
#include "ui/Direction.h"

namespace wm {

struct ScrollGridLayout {
    ScrollRect::MovementType movement = ScrollRect::MovementType::Elastic;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    GridLayoutGroup::Axis fillOrder = GridLayoutGroup::Axis::Horizontal;  // Horizontal: rows first
    GridLayoutGroup::Constraint constraint = GridLayoutGroup::Constraint::FixedRowCount;
    int count = 1;
};

class ScrollGridSetup {
public:
    struct Parts {
        ScrollRect* rect = nullptr;
        GridLayoutGroup* grid = nullptr;
        glm::vec2 sizeDelta{0.0f};
        std::vector<Ref<RectTransform>> trans;
    };

    // Configures the scroll view on `view` and its content's grid; logs and returns empty parts (rect or
    // grid null) when either is missing.
    static Parts Take(Node* view, Direction dir, const ScrollGridLayout& layout, const char* owner);
    // The content's active children, in order, laid out now.
    static std::vector<Ref<RectTransform>> Items(GridLayoutGroup& grid);

    // The content's position along the axis, and setting it (the other axis kept).
    static float ContentAt(const ScrollRect& rect, Direction dir);
    static void SetContentAt(ScrollRect& rect, Direction dir, float at);
    static float ItemAt(const RectTransform& item, Direction dir);
    static int Axis(Direction dir) { return dir == Direction::Horizontal ? 0 : 1; }
    // Cell plus spacing along the axis.
    static float Pitch(const GridLayoutGroup& grid, Direction dir);
};

}  // namespace wm
