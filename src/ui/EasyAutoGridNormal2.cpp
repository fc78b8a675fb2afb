// EasyAutoGridNormal2: set-up, content size by lines, and the moves.
#include "ui/EasyAutoGridNormal2.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "ui/ScrollGridSetup.h"

namespace wm {

// Init takes the scroll view, grid and items from ScrollGridSetup, sizes the content by Lines and
// ends at the start of the list. Both moves place the content directly, with no tween, and stop
// the scroll view's own movement first. A copy keeps the settings and references, which OnCloned
// then passes through the clone map.
EasyAutoGridNormal2::EasyAutoGridNormal2(const EasyAutoGridNormal2& other)
    : Component(other),
      dir(other.dir),
      fixedCount(other.fixedCount),
      openPage(other.openPage),
      trans(other.trans),
      rect(other.rect),
      grid(other.grid),
      sizeDelta(other.sizeDelta),
      curIndex(other.curIndex) {}

// Counts from trans, so it is right only once the items are collected. Ten items at 4 a line give
// 2 + 1 = 3; eight give 2.
int EasyAutoGridNormal2::Lines() const {
    const int n = int(trans.size()), k = std::max(1, fixedCount);
    return n / k + (n % k ? 1 : 0);
}

void EasyAutoGridNormal2::Init() {
    const bool horizontal = dir == Direction::Horizontal;
    ScrollGridLayout layout;
    layout.movement = ScrollRect::MovementType::Elastic;
    layout.alignment = horizontal ? TextAnchor::MiddleLeft : TextAnchor::UpperCenter;
    // The fill runs across the scroll direction, so a line is completed before the next begins and
    // added items lengthen the list along its scroll axis.
    layout.fillOrder = horizontal ? GridLayoutGroup::Axis::Vertical : GridLayoutGroup::Axis::Horizontal;
    layout.constraint =
        horizontal ? GridLayoutGroup::Constraint::FixedRowCount : GridLayoutGroup::Constraint::FixedColumnCount;
    layout.count = fixedCount;
    ScrollGridSetup::Parts parts = ScrollGridSetup::Take(node(), dir, layout, "EasyAutoGridNormal2");
    if (!parts.rect) return;
    rect = parts.rect;
    grid = parts.grid;
    sizeDelta = parts.sizeDelta;
    // Must be set before Lines() is called below, which counts these items.
    trans = parts.trans;
    const int axis = ScrollGridSetup::Axis(dir);
    glm::vec2 size = sizeDelta;
    size[axis] = std::max(sizeDelta[axis], ScrollGridSetup::Pitch(*grid, dir) * float(Lines()));
    rect->content->SetSizeDelta(size);
    trans = ScrollGridSetup::Items(*grid);
    // Each Init therefore drops the current scroll position, also after a refill.
    MoveToTop();
}

// Leaves curIndex as it was; before a successful Init it does nothing.
void EasyAutoGridNormal2::MoveToTop() {
    if (!rect || !rect->content) return;
    rect->StopMovement();
    rect->content->SetAnchoredPosition(glm::vec2(0.0f));
}

void EasyAutoGridNormal2::MoveToIndex(int index) {
    if (!rect || !rect->content || index < 0 || index >= int(trans.size()) || !trans[index]) {
        Log::Warning("EasyAutoGridNormal2 '{}': no item {} to move to", node()->name(), index);
        return;
    }
    curIndex = index;
    rect->StopMovement();
    const float item = ScrollGridSetup::ItemAt(*trans[index], dir);
    // Horizontal: an 800 view and an item at 1000 give 400 - 1000 = -600. Vertical: a 600 view and
    // an item at -900 give -300 + 900 = 600.
    const float at = dir == Direction::Horizontal ? 0.5f * sizeDelta.x - item : -0.5f * sizeDelta.y - item;
    ScrollGridSetup::SetContentAt(*rect, dir, at);
}

void EasyAutoGridNormal2::OnCloned(const CloneMap& map) {
    for (auto& t : trans) map.Remap(t);
    map.Remap(rect);
    map.Remap(grid);
}

}  // namespace wm
