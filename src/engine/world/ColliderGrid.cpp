// Grid bookkeeping: listing and unlisting items by the cells their bounds cover.
#include "engine/world/ColliderGrid.h"

#include <algorithm>

namespace wm {

// Keeps two tables in step: the cell range each item covers, and the ids listed in each cell.
// Place turns bounds into a range and relists the item only when that range differs from the
// stored one. Old listings are found through the stored range, so it must change only together
// with the cells.
bool ColliderGrid::Place(int id, const Bounds& bounds) {
    if (id < 0) return false;
    if (std::size_t(id) >= ranges_.size()) ranges_.resize(std::size_t(id) + 1);
    Range next;
    if (!bounds.IsEmpty()) next = {Cell(bounds.min.x), Cell(bounds.min.z), Cell(bounds.max.x), Cell(bounds.max.z)};
    // Cell counts in 64 bits: a far-flung box must not overflow into a small number.
    std::int64_t cellCount = (std::int64_t(next.x1) - next.x0 + 1) * (std::int64_t(next.z1) - next.z0 + 1);
    // With 2-unit cells, a box over x 1..5 and z 0..3 covers cells 0..2 by 0..1, 6 in all, and
    // fits.
    bool fits = !bounds.IsEmpty() && cellCount <= kMaxCellsPerItem;
    if (!fits) next = Range{};
    Range& current = ranges_[std::size_t(id)];
    if (current == next) return fits;
    Unlist(id, current);
    for (int x = next.x0; x <= next.x1; ++x)
        for (int z = next.z0; z <= next.z1; ++z) cells_[Key(x, z)].push_back(id);
    current = next;
    return fits;
}

void ColliderGrid::Remove(int id) {
    if (id < 0 || std::size_t(id) >= ranges_.size()) return;
    Unlist(id, ranges_[std::size_t(id)]);
    ranges_[std::size_t(id)] = Range{};
}

void ColliderGrid::Reset(float cellSize) {
    cellSize_ = cellSize;
    ranges_.clear();
    cells_.clear();
}

void ColliderGrid::Unlist(int id, const Range& range) {
    for (int x = range.x0; x <= range.x1; ++x)
        for (int z = range.z0; z <= range.z1; ++z) {
            auto it = cells_.find(Key(x, z));
            if (it == cells_.end()) continue;
            auto& ids = it->second;
            // Overwriting with the last id avoids shifting the rest, at the cost of the order
            // within a cell.
            if (auto pos = std::find(ids.begin(), ids.end(), id); pos != ids.end()) {
                *pos = ids.back();
                ids.pop_back();
            }
        }
}

}  // namespace wm
