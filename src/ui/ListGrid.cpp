// ListGrid: the grid's height from its cells, rows and padding.
#include "ui/ListGrid.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace wm {

// Raises a grid's height to hold a given number of cells, keeping its width and never shrinking
// it.
void ListGrid::FitRows(Node* grid, int count) {
    if (!grid) return;
    const GridLayoutGroup* layout = grid->GetComponent<GridLayoutGroup>();
    RectTransform* rect = RectTransform::Of(grid);
    if (!layout || !rect) return;
    const int columns =
        layout->constraint == GridLayoutGroup::Constraint::FixedColumnCount ? std::max(layout->constraintCount, 1) : 1;
    // The division rounds up, so a part-filled last row counts: 7 cells in 3 columns give (7 + 2)
    // / 3 = 3 rows.
    const int rows = (std::max(count, 0) + columns - 1) / columns;
    const float height = float(layout->padding.top) + (layout->cellSize.y + layout->spacing.y) * float(rows);
    const glm::vec2 size = rect->sizeDelta();
    if (height > size.y) rect->SetSizeDelta({size.x, height});
}

}  // namespace wm
