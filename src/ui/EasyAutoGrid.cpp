// EasyAutoGrid: set-up, the frame step (limits, scale, report, glide) and the moves.
#include "ui/EasyAutoGrid.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "ui/EventTriggerListener.h"
#include "ui/ScrollGridSetup.h"

namespace wm {

// Runs a list that settles with one item in the middle of the view. Init collects the items and
// hooks the drag events; after that Update holds the content between the first and last item's
// centring, scales items by their distance from the middle and reports a newly centred one through
// action. Once no finger, slide or coasting moves the content, Update glides the current item to
// the middle. The two MoveToIndex methods use the same centring sums. A copy takes the settings
// and items but not the callback, the listener hook or a running slide, so it needs its own Init.
EasyAutoGrid::EasyAutoGrid(const EasyAutoGrid& other)
    : Component(other),
      dir(other.dir),
      trans(other.trans),
      rect(other.rect),
      grid(other.grid),
      sizeDelta(other.sizeDelta),
      curIndex(other.curIndex),
      stepScale(other.stepScale),
      OpenScale(other.OpenScale) {}

void EasyAutoGrid::Init(std::function<void(int)> _action) {
    const bool horizontal = dir == Direction::Horizontal;
    ScrollGridLayout layout;
    layout.movement = ScrollRect::MovementType::Unrestricted;
    layout.alignment = TextAnchor::MiddleCenter;
    layout.fillOrder = horizontal ? GridLayoutGroup::Axis::Horizontal : GridLayoutGroup::Axis::Vertical;
    layout.constraint =
        horizontal ? GridLayoutGroup::Constraint::FixedRowCount : GridLayoutGroup::Constraint::FixedColumnCount;
    layout.count = 1;
    ScrollGridSetup::Parts parts = ScrollGridSetup::Take(node(), dir, layout, "EasyAutoGrid");
    // Without a scroll rect, Init stops here and the earlier items and callback stay as they were.
    if (!parts.rect) return;
    rect = parts.rect;
    grid = parts.grid;
    sizeDelta = parts.sizeDelta;
    rect->content->SetSizeDelta(sizeDelta);
    trans = ScrollGridSetup::Items(*grid);
    // Init may run again to collect changed items or replace the callback. The listeners are set
    // once, since they reach the grid through this and need no renewal.
    if (!hooked_) {
        hooked_ = true;
        EventTriggerListener* listener = EventTriggerListener::Get(node());
        listener->onDragStart = [this](Node*, const PointerEventData&) {
            m_IsDragging = true;
            move_.Kill();  // the finger takes over from a slide
        };
        listener->onEndDrag = [this](Node*, const PointerEventData&) { m_IsDragging = false; };
    }
    action = std::move(_action);
}

float EasyAutoGrid::ViewLength() const { return sizeDelta[ScrollGridSetup::Axis(dir)]; }

// The content coordinate now in the middle of the view: with a width of 400 and the content at
// -100, that is 200 + 100 = 300. Centring is the inverse, and an item at 300 needs the content at
// -100.
float EasyAutoGrid::Centre(float contentAt) const {
    return dir == Direction::Horizontal ? 0.5f * sizeDelta.x - contentAt : -0.5f * sizeDelta.y - contentAt;
}

float EasyAutoGrid::Centring(float itemAt) const {
    return dir == Direction::Horizontal ? 0.5f * sizeDelta.x - itemAt : -0.5f * sizeDelta.y - itemAt;
}

// The scale is 1 in the middle and shrinks by the factor 1 - stepScale for each view length away:
// with stepScale 0.2, half a view gives about 0.89 and a full view 0.8. An empty view would divide
// by zero, hence the early 1.
float EasyAutoGrid::ScaleAt(float distance) const {
    const float length = ViewLength();
    if (length <= 0.0f) return 1.0f;
    return std::pow(1.0f - stepScale, std::abs(distance) / length);
}

// Needs at least one item, and live first and last ones, which Update checks beforehand. The
// corrected position goes back through at, so the caller goes on with where the content now is.
// With a width of 400 and items from 100 to 700, the limits are 100 and -500, and a content at 150
// is put back to 100.
bool EasyAutoGrid::ClampToEnds(float& at) {
    // Horizontally the first item's centring is the largest x; vertically (items going down) the first
    // item's centring is the smallest y.
    float atFirst = Centring(ScrollGridSetup::ItemAt(*trans.front(), dir));
    float atLast = Centring(ScrollGridSetup::ItemAt(*trans.back(), dir));
    const float hi = std::max(atFirst, atLast), lo = std::min(atFirst, atLast);
    if (at <= hi && at >= lo) return false;
    at = at > hi ? hi : lo;
    rect->StopMovement();
    move_.Kill();
    ScrollGridSetup::SetContentAt(*rect, dir, at);
    return true;
}

void EasyAutoGrid::Update(float) {
    if (trans.empty() || !rect || !rect->content) return;
    for (const auto& t : trans)
        if (!t) return;  // an item was destroyed; the next Init collects them again
    float at = ScrollGridSetup::ContentAt(*rect, dir);
    ClampToEnds(at);
    const float c = Centre(at);
    for (int i = 0; i < int(trans.size()); ++i) {
        const float s = ScaleAt(ScrollGridSetup::ItemAt(*trans[i], dir) - c);
        if (OpenScale) trans[i]->node()->SetLocalScale(glm::vec3(s));
        // Comparing with curIndex reports an item when it becomes current, not on each frame it
        // stays there.
        if (s > kCentreScale && i != curIndex) {
            curIndex = i;
            if (action) action(i);
        }
    }
    // Scaling and reporting above go on during a drag or slide; only the glide waits.
    if (m_IsDragging || move_.IsAlive()) return;
    if (std::abs(rect->velocity()[ScrollGridSetup::Axis(dir)]) >= kCoastSpeed) return;
    rect->StopMovement();
    if (curIndex < 0 || curIndex >= int(trans.size())) return;
    // How far the content still has to move: with the middle at 300 and the item at 280, d is 20
    // and the content moves in the positive direction.
    const float d = c - ScrollGridSetup::ItemAt(*trans[curIndex], dir);
    if (d > -kCentred && d < kCentred) return;
    // The step is the same on each call, whatever the frame took, and falls back to a sixtieth of
    // a second when no engine exists.
    const float step = kGlideSpeed * (Engine::Exists() ? Engine::Get().time.fixedStep() : 1.0f / 60.0f);
    ScrollGridSetup::SetContentAt(*rect, dir, at + (d > 0.0f ? step : -step));
}

// Leaves curIndex alone, so Update reports items through action as they reach the middle.
void EasyAutoGrid::MoveToIndexHorizontal(int index, bool fast) {
    if (!rect || !rect->content || index < 0 || index >= int(trans.size()) || !trans[index]) {
        Log::Warning("EasyAutoGrid '{}': no item {} to move to", node()->name(), index);
        return;
    }
    const float target = 0.5f * sizeDelta.x - ScrollGridSetup::ItemAt(*trans[index], Direction::Horizontal);
    move_.Kill();
    rect->StopMovement();
    if (fast) {
        ScrollGridSetup::SetContentAt(*rect, Direction::Horizontal, target);
        return;
    }
    // The tween moves the node's local x; the content's start edge is offset from it by its anchor.
    Node* content = rect->content->node();
    // With local x 50 and anchored x -150 the offset is 200, so a target of -300 becomes local x
    // -100.
    const float offset = content->localPosition().x - rect->content->anchoredPosition().x;
    move_ = TweenManager::Get().LocalMoveX(content, target + offset, kMoveSeconds);
}

void EasyAutoGrid::MoveToIndexVertical(int index) {
    if (!rect || !rect->content || index < 0 || index >= int(trans.size()) || !trans[index]) {
        Log::Warning("EasyAutoGrid '{}': no item {} to move to", node()->name(), index);
        return;
    }
    // Set before the jump, so Update does not report the target through action.
    curIndex = index;
    move_.Kill();
    rect->StopMovement();
    // The same centring as the frame step's, so the item lands in the middle, not a view away.
    const float itemY = ScrollGridSetup::ItemAt(*trans[index], Direction::Vertical);
    ScrollGridSetup::SetContentAt(*rect, Direction::Vertical, -0.5f * sizeDelta.y - itemY);
}

// Clearing the flag keeps a drag cut short by disabling from holding back the glide once the grid
// is enabled again.
void EasyAutoGrid::OnDisable() {
    m_IsDragging = false;
    move_.Kill();
}

// The copied references still point at the source's items, rect and layout until they are remapped
// here.
void EasyAutoGrid::OnCloned(const CloneMap& map) {
    for (auto& t : trans) map.Remap(t);
    map.Remap(rect);
    map.Remap(grid);
}

}  // namespace wm
