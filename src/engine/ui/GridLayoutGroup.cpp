// GridLayoutGroup: cell counts, block alignment and child placement.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace wm {

namespace {

// Lays the active children out in equal cells. Rebuild counts them, lets CountCells work out
// columns and rows, trims these to the cells in use, aligns that block through StartOffset and
// then gives each child its position and size. Inactive children take no cell, so the count and
// the placing loop must apply the same activeSelf test.
int CeilDiv(int a, int b) { return a / b + (a % b > 0 ? 1 : 0); }

// n cells need only n - 1 gaps, so one gap is added before dividing: 320 wide with cells of 100
// and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from rounding down to 2. A step
// of zero or less means no limit, which Rebuild later clamps.
int FitCount(float available, float cell, float gap) {
    if (cell + gap <= 0.0f) return INT_MAX;
    return std::max(1, int(std::floor((available + gap + 0.001f) / (cell + gap))));
}

// Children placed by the grid: the active ones.
int CountChildren(const Node& node) {
    int n = 0;
    for (const auto& c : node.children()) n += c->activeSelf();
    return n;
}

}  // namespace

// A fixed count sets one axis and the children the other: 7 children in 3 columns make 3 rows.
void GridLayoutGroup::CountCells(int children, float width, float height, int& cellsX, int& cellsY) const {
    int count = std::max(1, constraintCount);
    cellsX = cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (children > cellsX) cellsY = CeilDiv(children, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (children > cellsY) cellsX = CeilDiv(children, cellsY);
    } else {
        cellsX = FitCount(width - padding.horizontal(), cellSize.x, spacing.x);
        cellsY = FitCount(height - padding.vertical(), cellSize.y, spacing.y);
    }
}

// Distance from the rect's left (top) edge to the block, by the child alignment.
float GridLayoutGroup::StartOffset(int axis, float required, float available) const {
    int a = int(childAlignment);
    // The alignment value counts row by row through a three by three table: 5 gives 1.0 across and
    // 0.5 down. A negative surplus shifts an oversized block past the edge by the same share.
    float along = axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float surplus = available - (required + pad);
    return (axis == 0 ? padding.left : padding.top) + surplus * along;
}

void GridLayoutGroup::Rebuild() {
    if (constraintCount < 1 && constraint != Constraint::Flexible && !warned_) {
        Log::Error("GridLayoutGroup '{}': constraintCount {} below 1, using 1", node()->Path(), constraintCount);
        warned_ = true;
    }
    Rect r = rectTransform()->rect();
    int n = CountChildren(*node());
    int cellsX = 1, cellsY = 1;
    CountCells(n, r.width, r.height, cellsX, cellsY);
    bool rowsFirst = startAxis == Axis::Horizontal;
    int perLine = std::max(1, rowsFirst ? cellsX : cellsY);
    // Two children in three columns use two, so alignment sees only occupied columns. The clamp
    // also brings an unlimited count down before it is multiplied.
    int usedX = rowsFirst ? std::clamp(cellsX, 1, std::max(1, n)) : std::clamp(cellsX, 1, std::max(1, CeilDiv(n, perLine)));
    int usedY = rowsFirst ? std::clamp(cellsY, 1, std::max(1, CeilDiv(n, perLine))) : std::clamp(cellsY, 1, std::max(1, n));
    columns_ = usedX;
    rows_ = usedY;
    glm::vec2 required(float(usedX) * cellSize.x + float(usedX - 1) * spacing.x,
                       float(usedY) * cellSize.y + float(usedY - 1) * spacing.y);
    glm::vec2 start(StartOffset(0, required.x, r.width), StartOffset(1, required.y, r.height));
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    int i = 0;
    for (const auto& child : node()->children()) {
        if (!child->activeSelf()) continue;
        int x = rowsFirst ? i % perLine : i / perLine;
        int y = rowsFirst ? i / perLine : i % perLine;
        ++i;
        // Mirrors within the used cells: of three columns, 0 becomes 2.
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        // Offsets run right and down from the rect's top-left corner; children anchor there.
        RectTransform* c = RectTransform::Of(child.get());
        glm::vec2 at(start.x + (cellSize.x + spacing.x) * float(x), start.y + (cellSize.y + spacing.y) * float(y));
        glm::vec2 pivot = c->pivot();
        // The position is that of the pivot, with y pointing up: a 100 by 50 cell at (110, 55)
        // with a centred pivot gives (160, -80).
        glm::vec2 pos(at.x + cellSize.x * pivot.x, -at.y - cellSize.y * (1.0f - pivot.y));
        c->SetLayout({0.0f, 1.0f}, {0.0f, 1.0f}, pos, cellSize);
    }
}

}  // namespace wm
