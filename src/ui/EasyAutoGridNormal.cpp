// EasyAutoGridNormal: set-up, content size by lines, and the moves.
#include "ui/EasyAutoGridNormal.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "ui/ScrollGridSetup.h"

namespace wm {

// Init takes the scroll view, grid and items from ScrollGridSetup and sizes the content; the two
// moves then work from the stored items and viewport size. Both moves pass through Has first, so a
// call before a successful Init only logs a warning. The horizontal move slides by tween, while
// the vertical one sets the position directly. A copy takes the settings and references but not
// the running tween.
EasyAutoGridNormal::EasyAutoGridNormal(const EasyAutoGridNormal& other)
    : Component(other),
      dir(other.dir),
      startInit(other.startInit),
      trans(other.trans),
      rect(other.rect),
      grid(other.grid),
      sizeDelta(other.sizeDelta),
      fixedRowCount(other.fixedRowCount),
      curIndex(other.curIndex) {}

// With startInit off, the owner must call Init itself.
void EasyAutoGridNormal::Start() {
    if (startInit) Init();
}

void EasyAutoGridNormal::Init() {
    const bool horizontal = dir == Direction::Horizontal;
    ScrollGridLayout layout;
    layout.movement = ScrollRect::MovementType::Elastic;
    layout.alignment = TextAnchor::MiddleCenter;
    layout.fillOrder = horizontal ? GridLayoutGroup::Axis::Horizontal : GridLayoutGroup::Axis::Vertical;
    layout.constraint =
        horizontal ? GridLayoutGroup::Constraint::FixedRowCount : GridLayoutGroup::Constraint::FixedColumnCount;
    layout.count = fixedRowCount;
    ScrollGridSetup::Parts parts = ScrollGridSetup::Take(node(), dir, layout, "EasyAutoGridNormal");
    // A failed set-up leaves the fields from an earlier Init untouched.
    if (!parts.rect) return;
    rect = parts.rect;
    grid = parts.grid;
    sizeDelta = parts.sizeDelta;
    trans = parts.trans;
    // Sized by lines of the grid, not by items: n items in k rows take ceil(n / k) columns.
    const int n = int(trans.size()), k = std::max(1, fixedRowCount);
    // Seven items in three rows give 2 full columns plus 1 for the remainder, so 3. The floor of 1
    // on k prevents a division by zero.
    const int lines = n / k + (n % k ? 1 : 0);
    const int axis = ScrollGridSetup::Axis(dir);
    glm::vec2 size = sizeDelta;
    // Three lines of pitch 100 need 300, but a 500 viewport keeps the content at 500.
    size[axis] = std::max(sizeDelta[axis], ScrollGridSetup::Pitch(*grid, dir) * float(lines));
    rect->content->SetSizeDelta(size);
    trans = ScrollGridSetup::Items(*grid);
}

// The range test comes before trans[index] is read, and an empty reference in the list also counts
// as missing.
bool EasyAutoGridNormal::Has(int index) const {
    if (rect && rect->content && index >= 0 && index < int(trans.size()) && trans[index]) return true;
    Log::Warning("EasyAutoGridNormal '{}': no item {} to move to", node()->name(), index);
    return false;
}

void EasyAutoGridNormal::MoveToIndexHorizontal(int index) {
    if (!Has(index)) return;
    curIndex = index;
    // With a 600 wide view and an item at 450, the content goes to 300 - 450 = -150.
    const float target = 0.5f * sizeDelta.x - ScrollGridSetup::ItemAt(*trans[index], Direction::Horizontal);
    Node* content = rect->content->node();
    // The target is an anchored position but the tween drives the local one; this difference
    // converts between them.
    const float offset = content->localPosition().x - rect->content->anchoredPosition().x;
    rect->StopMovement();
    // An earlier slide would otherwise keep moving the content against the new one.
    move_.Kill();
    move_ = TweenManager::Get().LocalMoveX(content, target + offset, 0.5f);
}

void EasyAutoGridNormal::MoveToIndexVertical(int index) {
    if (!Has(index)) return;
    curIndex = index;
    rect->StopMovement();
    move_.Kill();
    // The item's centre at the view's centre (the content hangs from the view's top).
    const float itemY = ScrollGridSetup::ItemAt(*trans[index], Direction::Vertical);
    // With a 600 high view and an item at -450, this gives -300 + 450 = 150.
    ScrollGridSetup::SetContentAt(*rect, Direction::Vertical, -0.5f * sizeDelta.y - itemY);
}

// The copied references come from the source object, so each one is passed through the clone map.
void EasyAutoGridNormal::OnCloned(const CloneMap& map) {
    for (auto& t : trans) map.Remap(t);
    map.Remap(rect);
    map.Remap(grid);
}

}  // namespace wm
