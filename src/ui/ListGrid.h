// ListGrid: grows a scrolling list's grid to hold its entries, so the scroll
// view can reach the last row (the grid's layout places the cells; its rect is
// what the view scrolls).
#pragma once

namespace wm {

class Node;

class ListGrid {
public:
    // Makes `grid` (a node with a GridLayoutGroup) at least tall enough for
    // `count` cells laid out by its own column constraint; a grid already taller
    // keeps its height.
    static void FitRows(Node* grid, int count);
};

}  // namespace wm
