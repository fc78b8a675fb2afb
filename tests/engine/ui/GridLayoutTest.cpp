// GridLayoutGroup: start corner and axis, fixed column and row counts, alignment, spacing and
// padding, inactive children.
#include <gtest/gtest.h>

#include <functional>

#include "UIFixture.h"
#include "engine/ui/GridLayoutGroup.h"

namespace wm::test {
namespace {

using G = GridLayoutGroup;
using Points = std::vector<glm::vec2>;

// Each case is a grid setup paired with the cell centres it must produce, listed in child order.
// The test builds a 300 x 300 grid with MakeGrid, applies the setup, steps one frame so the layout
// runs, and compares the result of Centres with the table. A second test covers inactive children
// and late changes, where Rebuild stands in for the frame.
struct GridCase {
    const char* name;
    int children;
    std::function<void(G&)> setup;
    Points centres;  // canvas points; the grid is a 300 x 300 rect centred on the canvas
};

// With the default 100 x 100 cells three columns fit into 300. The first centre is half a cell in
// from the upper left corner: x -150 + 50 = -100, y 150 - 50 = 100. Further cells step by 100, and
// the fourth child wraps to the next row.
const GridCase kGridCases[] = {
    {"rows from the upper left", 5, [](G&) {}, {{-100, 100}, {0, 100}, {100, 100}, {-100, 0}, {0, 0}}},
    {"from the upper right", 5, [](G& g) { g.startCorner = G::Corner::UpperRight; },
     {{100, 100}, {0, 100}, {-100, 100}, {100, 0}, {0, 0}}},
    {"from the lower left", 5, [](G& g) { g.startCorner = G::Corner::LowerLeft; },
     {{-100, 0}, {0, 0}, {100, 0}, {-100, 100}, {0, 100}}},
    {"columns first", 5, [](G& g) { g.startAxis = G::Axis::Vertical; },
     {{-100, 100}, {-100, 0}, {-100, -100}, {0, 100}, {0, 0}}},
    {"two fixed columns", 5,
     [](G& g) {
         g.constraint = G::Constraint::FixedColumnCount;
         g.constraintCount = 2;
     },
     {{-100, 100}, {0, 100}, {-100, 0}, {0, 0}, {-100, -100}}},
    {"two fixed rows, rows first", 5,
     [](G& g) {
         // Five children in two rows need three columns, 5 / 2 rounded up, so filling by rows
         // gives 3 + 2.
         g.constraint = G::Constraint::FixedRowCount;
         g.constraintCount = 2;
     },
     {{-100, 100}, {0, 100}, {100, 100}, {-100, 0}, {0, 0}}},
    {"two fixed rows, columns first", 5,
     [](G& g) {
         g.constraint = G::Constraint::FixedRowCount;
         g.constraintCount = 2;
         // Filling by columns puts two children in each of the first two columns and the fifth
         // alone in the third.
         g.startAxis = G::Axis::Vertical;
     },
     {{-100, 100}, {-100, 0}, {0, 100}, {0, 0}, {100, 100}}},
    {"block centred", 5,
     [](G& g) {
         // Two columns make a block 200 wide, centred from x -100 to 100, which puts the centres
         // at -50 and 50. Three rows already fill the height, and the odd last cell stays in the
         // first column.
         g.constraint = G::Constraint::FixedColumnCount;
         g.constraintCount = 2;
         g.childAlignment = TextAnchor::MiddleCenter;
     },
     {{-50, 100}, {50, 100}, {-50, 0}, {50, 0}, {-50, -100}}},
    {"one row at the lower right", 2, [](G& g) { g.childAlignment = TextAnchor::LowerRight; },
     {{0, -100}, {100, -100}}},
    {"spacing and padding", 5,
     [](G& g) {
         // Three cells need 3 * 80 + 2 * 10 = 260 of the 295 units left after the padding; a
         // fourth would need 350. The first centre is x -150 + 5 + 40 = -105, y 150 - 15 - 40 =
         // 95, and the steps are 90 across and 100 down.
         g.cellSize = {80, 80};
         g.spacing = {10, 20};
         g.padding.left = 5;
         g.padding.top = 15;
     },
     {{-105, 95}, {-15, 95}, {75, 95}, {-105, -5}, {-15, -5}}},
};

struct GridLayoutTest : UIFixture {
    G* MakeGrid(int children) {
        Node* n = Box(root, "grid", {0, 0}, {300, 300});
        // Cells start as 10 x 10 boxes on one spot, so the expected size and places can only come
        // from the layout.
        for (int i = 0; i < children; ++i) Box(n, "cell" + std::to_string(i), {0, 0}, {10, 10});
        return n->AddComponent<G>();
    }
    // Reads the centres in child order and skips inactive children, which hold no cell.
    static Points Centres(const G& grid) {
        Points out;
        for (const auto& c : grid.node()->children())
            if (c->activeSelf()) out.push_back(RectTransform::Of(c.get())->canvasRect().center());
        return out;
    }
};

TEST_F(GridLayoutTest, PlacesCellsByCornerAxisConstraintAlignmentSpacingAndPadding) {
    for (const GridCase& c : kGridCases) {
        G* grid = MakeGrid(c.children);
        c.setup(*grid);
        engine.StepFixed();
        EXPECT_EQ(Centres(*grid), c.centres) << c.name;
        RectTransform* first = RectTransform::Of(grid->node()->GetChild(0));
        EXPECT_EQ(first->rect().size(), grid->cellSize) << c.name << ": cells take the cell size";
        engine.Destroy(grid->node());
        engine.StepFixed();
    }
}

// The inactive middle child leaves no gap, and columns() reports the 2 columns in use rather than
// the 3 that would fit.
TEST_F(GridLayoutTest, OnlyActiveChildrenTakeCellsAndChangesApplyNextFrame) {
    G* grid = MakeGrid(3);
    grid->node()->GetChild(1)->SetActive(false);
    engine.StepFixed();
    EXPECT_EQ(Centres(*grid), (Points{{-100, 100}, {0, 100}}));
    EXPECT_EQ(grid->columns(), 2);
    EXPECT_EQ(grid->rows(), 1);
    // The child gets its old place back by sibling order, and with the added one there are four,
    // so the last wraps to a second row.
    grid->node()->GetChild(1)->SetActive(true);
    Box(grid->node(), "added", {0, 0}, {10, 10});
    engine.StepFixed();
    EXPECT_EQ(Centres(*grid), (Points{{-100, 100}, {0, 100}, {100, 100}, {-100, 0}}));
    // Cells of 150 fit two by two, with centres 75 from the middle.
    grid->cellSize = {150, 150};
    grid->Rebuild();
    EXPECT_EQ(Centres(*grid), (Points{{-75, 75}, {75, 75}, {-75, -75}, {75, -75}})) << "Rebuild lays out at once";
}

}  // namespace
}  // namespace wm::test
