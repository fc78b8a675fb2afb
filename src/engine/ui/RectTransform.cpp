// RectTransform: anchor layout, the node position it drives, corners in canvas and screen space.
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Canvas.h"

namespace wm {

// Turns anchors, pivot, anchored position and size delta into a size and a node position. Setters
// sync first, so a move made on the node itself is taken into anchored_ before values change, then
// sync again to apply them. Sync climbs the parents for an up-to-date space, and SyncWith does the
// arithmetic, writes the node's position and hands a changed space down to the children. The
// derived state is mutable, so even const queries can move nodes and notify components.
RectTransform* RectTransform::Of(Node* node) {
    if (!node) return nullptr;
    if (auto* r = node->GetComponent<RectTransform>()) return r;
    return node->AddComponent<RectTransform>();
}

// --- placement values

void RectTransform::SetAnchorMin(glm::vec2 value) { SetLayout(value, anchorMax_, anchoredPosition(), sizeDelta_); }
void RectTransform::SetAnchorMax(glm::vec2 value) { SetLayout(anchorMin_, value, anchoredPosition(), sizeDelta_); }
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) { SetLayout(min, max, anchoredPosition(), sizeDelta_); }
void RectTransform::SetAnchoredPosition(glm::vec2 value) { SetLayout(anchorMin_, anchorMax_, value, sizeDelta_); }
void RectTransform::SetSizeDelta(glm::vec2 value) { SetLayout(anchorMin_, anchorMax_, anchoredPosition(), value); }

void RectTransform::SetPivot(glm::vec2 value) {
    // An outside move must be read against the old pivot's reference point, so it is taken in
    // before the pivot changes.
    Sync();
    if (pivot_ == value) return;
    pivot_ = value;
    Sync();
}

glm::vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetLayout(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 anchoredPosition,
                              glm::vec2 sizeDelta) {
    Sync();
    if (anchorMin_ == anchorMin && anchorMax_ == anchorMax && anchored_ == anchoredPosition && sizeDelta_ == sizeDelta)
        return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    anchored_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Sync();
}

glm::vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
glm::vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
    glm::vec2 offset = value - offsetMin();
    // Moves the minimum edges and leaves the maximum ones. With pivot 0.5, size 100 and position
    // 0, raising offsetMin from -50 to -30 gives position 10 and size 80, so offsetMax is still
    // 50. anchored_ is current here because offsetMin() has just synced.
    SetLayout(anchorMin_, anchorMax_, anchored_ + offset * (glm::vec2(1.0f) - pivot_), sizeDelta_ - offset);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    glm::vec2 offset = value - offsetMax();
    SetLayout(anchorMin_, anchorMax_, anchored_ + offset * pivot_, sizeDelta_ + offset);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = int(axis);
    glm::vec2 delta = sizeDelta_;
    // Takes off the part of the size the anchors already supply: in a parent 400 wide with anchors
    // 0 to 1, a size of 300 needs a delta of -100.
    delta[i] = size - ParentSpace().size[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool far = edge == Edge::Top || edge == Edge::Right;
    glm::vec2 amin = anchorMin_, amax = anchorMax_, pos = anchoredPosition(), delta = sizeDelta_;
    amin[i] = amax[i] = far ? 1.0f : 0.0f;
    delta[i] = size;
    // Positions are measured to the pivot, and inwards is negative from a far edge. Inset 10, size
    // 100 and pivot 0.5 give 60 from the left edge or -60 from the right.
    pos[i] = far ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    SetLayout(amin, amax, pos, delta);
}

// --- derived geometry

Rect RectTransform::rect() const {
    Sync();
    Space s = ChildSpace();
    return {s.min.x, s.min.y, s.size.x, s.size.y};
}

RectTransform::Corners RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {glm::vec3(r.x, r.y, 0.0f), glm::vec3(r.x, r.y + r.height, 0.0f),
            glm::vec3(r.x + r.width, r.y + r.height, 0.0f), glm::vec3(r.x + r.width, r.y, 0.0f)};
}

RectTransform::Corners RectTransform::GetWorldCorners() const {
    Corners c = GetLocalCorners();
    for (auto& p : c) p = node()->TransformPoint(p);
    return c;
}

namespace {

// The box is axis-aligned, so for a rotated rect it is larger than the rect itself.
Rect Bounds(const RectTransform::Corners& corners) {
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& p : corners) {
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

Rect RectTransform::screenRect() const { return Bounds(GetWorldCorners()); }

Rect RectTransform::canvasRect() const {
    Corners c = GetWorldCorners();
    // With no root canvas the bounds stay in world space.
    if (Canvas* canvas = Canvas::RootCanvasOf(node()))
        for (auto& p : c) p = canvas->node()->InverseTransformPoint(p);
    return Bounds(c);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const {
    return rect().Contains(ScreenPointToLocalPoint(screenPoint));
}

glm::vec2 RectTransform::ScreenPointToLocalPoint(glm::vec2 screenPoint) const {
    Sync();
    return glm::vec2(node()->InverseTransformPoint(glm::vec3(screenPoint, 0.0f)));
}

// --- keeping the node in line with its parent

void RectTransform::Sync() const { SyncWith(ParentSpace()); }

RectTransform::Space RectTransform::ParentSpace() const {
    RectTransform* p = ParentRect();
    // Without a parent rect the space is a zero-sized one at the origin, so anchors have no effect
    // and the size is just sizeDelta.
    if (!p) return {};
    p->Sync();
    return p->ChildSpace();
}

RectTransform* RectTransform::ParentRect() const {
    Node* parent = node() ? node()->parent() : nullptr;
    // The component lookup is repeated while the cache is empty, so a rect added to the parent
    // later is still found.
    if (parent != parentNode_ || !parentRect_) {
        parentNode_ = parent;
        parentRect_.Reset(parent ? parent->GetComponent<RectTransform>() : nullptr);
    }
    return parentRect_.Get();
}

RectTransform::Space RectTransform::SyncWith(const Space& parent) const {
    glm::vec2 lo = parent.min + anchorMin_ * parent.size;
    glm::vec2 hi = parent.min + anchorMax_ * parent.size;
    // The reference lies between the anchors at the pivot's fraction. For a parent spanning -200
    // to 200, anchors 0 to 0.5 and pivot 0.5 give lo -200, hi 0 and reference -100; a sizeDelta of
    // 20 makes the size 220.
    glm::vec2 reference = lo + (hi - lo) * pivot_;
    size_ = hi - lo + sizeDelta_;
    if (Node* n = node()) {
        glm::vec3 local = n->localPosition();
        glm::vec2 at(local);
        if (!bound_) {
            bound_ = true;
            if (at != glm::vec2(0.0f)) anchored_ = at - reference;
        } else if (at != lastLocal_) {
            anchored_ = at - reference;  // moved from outside: a tween or SetPosition
        }
        glm::vec2 want = reference + anchored_;
        if (want != at) n->SetLocalPosition(glm::vec3(want, local.z));
        // Records this class's own write, so that the next sync does not mistake it for an outside
        // move.
        lastLocal_ = want;
    }
    if (!sizeNotified_ || size_ != notifiedSize_) NotifySizeChange();
    Space mine = ChildSpace();
    if (!pushedOnce_ || !(mine == pushed_)) {
        // Stored before the push, so a child's callback that syncs this rect again does not start
        // a second push.
        pushedOnce_ = true;
        pushed_ = mine;
        PushToChildren();
    }
    return mine;
}

void RectTransform::NotifySizeChange() const {
    // Marked as told before the callbacks run; otherwise one that queries the rect would sync,
    // notify and recurse without end.
    sizeNotified_ = true;
    notifiedSize_ = size_;
    Node* n = node();
    if (!n) return;
    for (const auto& c : n->components())
        if (auto* ui = dynamic_cast<UIBehaviour*>(c.get()); ui && ui != this) ui->OnRectTransformDimensionsChange();
}

void RectTransform::PushToChildren() const {
    Node* n = node();
    if (!n) return;
    Space mine = ChildSpace();
    // A child that has never synced is skipped and placed by its own first sync. The push goes
    // deeper only where a child's own space changes too.
    for (const auto& child : n->children())
        if (auto* r = child->GetComponent<RectTransform>(); r && r->bound_) r->SyncWith(mine);
}

}  // namespace wm
