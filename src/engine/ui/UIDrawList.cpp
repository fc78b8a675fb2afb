// UIDrawList: the canvas walk, segment ordering and the point-in-graphic test.
#include "engine/ui/UIDrawList.h"

#include <algorithm>
#include <limits>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace wm {

namespace {

// The UI parts of one node, found in one pass over its components.
struct NodeParts {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Canvas* canvas = nullptr;
    bool mask = false;
};

// The casts are static, so they rely on each component reporting a kind that matches its real
// class; kind 0 is skipped before the first cast.
NodeParts PartsOf(const Node& node) {
    NodeParts parts;
    for (const auto& c : node.components()) {
        const std::uint8_t kind = c->uiKind();
        if (!kind) continue;
        auto* ui = static_cast<UIBehaviour*>(c.get());
        if (kind & UIBehaviour::kRect) parts.rect = static_cast<RectTransform*>(ui);
        // The rect is taken before this test, so a disabled RectTransform still places its node,
        // while disabled graphics, groups, canvases and masks count as absent. Of several enabled
        // graphics, groups or canvases the first one wins.
        if (!ui->enabled()) continue;
        if ((kind & UIBehaviour::kGraphic) && !parts.graphic) parts.graphic = static_cast<Graphic*>(ui);
        if ((kind & UIBehaviour::kGroup) && !parts.group) parts.group = static_cast<CanvasGroup*>(ui);
        if ((kind & UIBehaviour::kCanvas) && !parts.canvas) parts.canvas = static_cast<Canvas*>(ui);
        if (kind & UIBehaviour::kMask) parts.mask = true;
    }
    return parts;
}

std::array<glm::vec2, 4> ScreenCorners(const Node& node, const RectTransform::Space& space) {
    const glm::mat4& m = node.localToWorld();
    glm::vec2 lo = space.min, hi = space.min + space.size;
    // The corners go round the outline, so neighbours in the array share an edge; InQuad depends
    // on this order.
    glm::vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i) out[std::size_t(i)] = glm::vec2(m * glm::vec4(local[i], 0.0f, 1.0f));
    return out;
}

Rect Bounds(const std::array<glm::vec2, 4>& corners) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

Rect Intersect(const Rect& a, const Rect& b) {
    glm::vec2 lo = glm::max(a.min(), b.min());
    // Rects that don't overlap give an empty rect, not an inverted one: 0..10 against 20..30 has
    // lo 20 and hi raised from 10 to 20.
    glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return Rect::MinMax(lo, hi);
}

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Corners form a convex quad (a rect under rotation and scale): inside when on one side of all edges.
bool InQuad(const std::array<glm::vec2, 4>& q, glm::vec2 p) {
    // Either sign may mean inside, since mirroring by a negative scale reverses the winding. A
    // point exactly on an edge gives zero there, which sets neither flag, so it still hits.
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        float c = Cross(q[i], q[(i + 1) % 4], p);
        anyPositive = anyPositive || c > 0;
        anyNegative = anyNegative || c < 0;
    }
    return anyPositive != anyNegative;  // all zero: a rect with no area, which nothing hits
}

void ApplyGroup(const CanvasGroup& g, float& alpha, bool& blocks) {
    // Such a group replaces the inherited values. Others combine: alpha 0.5 inside 0.5 gives 0.25,
    // and one group that doesn't block turns blocking off for everything below it, up to the next
    // group that ignores its parents.
    if (g.ignoreParentGroups()) {
        alpha = g.alpha();
        blocks = g.blocksRaycasts();
        return;
    }
    alpha *= g.alpha();
    blocks = blocks && g.blocksRaycasts();
}

}  // namespace

void UIDrawList::Build() {
    items_.clear();
    segments_.clear();
    Canvas::RefreshAll();
    int seq = 0;
    for (const auto& ref : Canvas::liveCanvases())
        if (Canvas* c = ref.Get(); c && c->isRootCanvas())
            segments_.push_back({c->node(), Inherited{}, RectTransform::Space{}, c->sortingOrder, seq++});
    // Walking a segment may discover nested canvases that override sorting; they append segments.
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        // A copy, because Walk may append to segments_ and move its storage. For the same reason
        // the item range is written back through the index afterwards.
        Segment s = segments_[i];
        std::size_t begin = items_.size();
        Walk(*s.root, s.state, s.space, s);
        segments_[i].begin = begin;
        segments_[i].end = items_.size();
    }
    if (segments_.size() > 1) Reorder();
}

void UIDrawList::Reorder() {
    // seq breaks ties because std::sort doesn't keep equal elements in order; canvases with the
    // same sorting order stay in the order they were found.
    std::sort(segments_.begin(), segments_.end(),
              [](const Segment& a, const Segment& b) { return a.order != b.order ? a.order < b.order : a.seq < b.seq; });
    scratch_.clear();
    for (const Segment& s : segments_)
        scratch_.insert(scratch_.end(), items_.begin() + std::ptrdiff_t(s.begin), items_.begin() + std::ptrdiff_t(s.end));
    // Swapping keeps both buffers allocated for the next Build. The begin and end of the segments
    // still refer to the list as it was before this swap.
    std::swap(items_, scratch_);
}

// The state is passed by value, so a group or mask affects its own subtree and not the siblings
// that follow.
void UIDrawList::Walk(Node& node, Inherited state, const RectTransform::Space& parentSpace, const Segment& segment) {
    if (!node.activeInHierarchy()) return;
    NodeParts parts = PartsOf(node);
    // Without the root test, a nested canvas would append itself again when its own segment is
    // walked, and Build would never finish. The state is saved before this node's group is
    // applied, as that happens once, in the later walk.
    if (parts.canvas && parts.canvas->overrideSorting && &node != segment.root) {
        int seq = int(segments_.size());
        segments_.push_back({&node, state, parentSpace, parts.canvas->sortingOrder, seq});
        return;
    }
    // This may add a component to the node, so it waits until PartsOf has finished looping over
    // them.
    if (parts.graphic && !parts.rect) parts.rect = parts.graphic->rectTransform();
    if (parts.group) ApplyGroup(*parts.group, state.alpha, state.blocks);
    RectTransform::Space space = parts.rect ? parts.rect->SyncWith(parentSpace) : RectTransform::Space{};
    if (parts.graphic) AddItem(node, *parts.graphic, space, state, segment.order);
    // Comes after AddItem, so a mask clips its children but not its own graphic. The clip is the
    // box around the corners: a rotated mask clips to its bounding box, not to its slanted edges.
    if (parts.mask) {
        Rect own = Bounds(ScreenCorners(node, space));
        state.clip = state.clipped ? Intersect(state.clip, own) : own;
        state.clipped = true;
    }
    for (std::size_t i = 0; i < node.children().size(); ++i) Walk(*node.children()[i], state, space, segment);
}

void UIDrawList::AddItem(Node& node, Graphic& graphic, const RectTransform::Space& space, const Inherited& state,
                         int order) {
    UIDrawItem item;
    item.graphic = &graphic;
    item.corners = ScreenCorners(node, space);
    item.color = graphic.drawColor();
    item.color.a *= state.alpha;
    item.clip = state.clip;
    item.clipped = state.clipped;
    item.raycastable = graphic.raycastTarget && state.blocks;
    item.sortingOrder = order;
    items_.push_back(item);
}

void UIDrawList::Raycast(glm::vec2 screenPoint, std::vector<RaycastResult>& out) const {
    out.clear();
    // Walks backwards so the last item in the list, the topmost, is reported first. The decrement
    // inside the test keeps the unsigned index from wrapping: three items visit 2, 1, 0, and an
    // empty list visits none.
    for (std::size_t i = items_.size(); i-- > 0;) {
        const UIDrawItem& item = items_[i];
        if (!item.raycastable || (item.clipped && !item.clip.Contains(screenPoint))) continue;
        if (!InQuad(item.corners, screenPoint)) continue;
        out.push_back({Ref<Node>(item.graphic->node()), Ref<Graphic>(item.graphic), screenPoint, item.sortingOrder,
                       int(i)});
    }
}

}  // namespace wm
