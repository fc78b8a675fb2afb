// GridLayoutGroup: places the active children of its node in a grid of equal cells, as Unity's
// GridLayoutGroup does: from a start corner, filling rows or columns first, with padding, spacing
// and an alignment of the whole block inside the rect. It owns its children's anchors and sizes.
// Lays out in LateUpdate (and whenever a ScrollRect on the content asks), or now with Rebuild.
#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace wm {

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class GridLayoutGroup : public UIBehaviour {
    WM_COMPONENT(GridLayoutGroup)
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;

    // Canvas units.
    RectOffset padding;
    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    // Horizontal fills a row before starting the next one.
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Flexible fits as many columns (rows) as the rect's width (height) allows.
    Constraint constraint = Constraint::Flexible;
    // Columns or rows for the fixed constraints; at least 1.
    int constraintCount = 2;

    // Lays the children out now.
    void Rebuild();
    // Columns and rows the last layout used.
    int columns() const { return columns_; }
    int rows() const { return rows_; }

    void LateUpdate(float) override { Rebuild(); }

private:
    void CountCells(int children, float width, float height, int& cellsX, int& cellsY) const;
    float StartOffset(int axis, float required, float available) const;

    int columns_ = 0;
    int rows_ = 0;
    bool warned_ = false;
};

}  // namespace wm
