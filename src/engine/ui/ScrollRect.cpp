// ScrollRect: bounds, dragging with rubber-band edges, coasting and the elastic spring.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/GridLayoutGroup.h"

namespace wm {

namespace {

// A critically damped spring step toward `target` (the usual game-programming smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The step reached or crossed the target, so it lands there and stops instead of swinging
    // back.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

// How far content pulled `overStretch` past an edge actually moves: less and less, never a full view.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // For a view of 100, a pull of 100 moves the content about 35.5; the result approaches the
    // view size but does not reach it.
    float pulled = 1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f);
    return pulled * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

// Unscaled time keeps scrolling at normal speed when game time is slowed or paused.
float UnscaledDelta(float dt) { return Engine::Exists() ? Engine::Get().time.unscaledDeltaTime : dt; }

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

void ScrollRect::UpdateBounds() const {
    Rect v = View()->rect();
    view_ = {v.min(), v.max()};
    RectTransform* c = content.Get();
    if (!c) {
        content_ = view_;
        return;
    }
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& corner : c->GetWorldCorners()) {
        // Both boxes are kept in the view's local space, so the content's scale and rotation are
        // already in its bounds.
        glm::vec2 p(View()->node()->InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the view lines up by its pivot.
    glm::vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    glm::vec2 excess = view_.size() - size;
    for (int a = 0; a < 2; ++a) {
        if (excess[a] <= 0.0f) continue;
        // Widens the box to the view's size about the pivot. Content 60 high in a view of 100 with
        // pivot y 1 has an excess of 40: the centre drops by 20 and the top edge stays where it
        // was.
        center[a] -= excess[a] * (c->pivot()[a] - 0.5f);
        size[a] = view_.size()[a];
    }
    content_ = {center - size * 0.5f, center + size * 0.5f};
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    // Finds the shift that closes any gap left if the content moved by delta. With the view at 0
    // to 100 and content at 0 to 300, a delta of 20 leaves a gap of 20 on the left, so the offset
    // is -20. UpdateBounds makes the content at least as large as the view, so a gap opens at one
    // end of an axis only.
    glm::vec2 lo = content_.min + delta, hi = content_.max + delta;
    if (horizontal) {
        float toLeft = view_.min.x - lo.x, toRight = view_.max.x - hi.x;
        if (toLeft < -0.001f)
            offset.x = toLeft;
        else if (toRight > 0.001f)
            offset.x = toRight;
    }
    if (vertical) {
        float toTop = view_.max.y - hi.y, toBottom = view_.min.y - lo.y;
        if (toTop > 0.001f)
            offset.y = toTop;
        else if (toBottom < -0.001f)
            offset.y = toBottom;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    glm::vec2 current = content->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // The cached boxes describe the old place once the content has moved.
    UpdateBounds();
}

glm::vec2 ScrollRect::ViewPoint(glm::vec2 screenPoint) const { return View()->ScreenPointToLocalPoint(screenPoint); }

// --- dragging

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Pointer and content starts are both fixed here, and each drag event works from them, so
    // rubber-band losses do not add up over the drag.
    pointerStart_ = ViewPoint(eventData.position);
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content) return;
    UpdateBounds();
    glm::vec2 position = contentStart_ + ViewPoint(eventData.position) - pointerStart_;
    // The delta is taken from where the content is now, because that is what the bounds just
    // measured describe.
    glm::vec2 offset = CalculateOffset(position - content->anchoredPosition());
    // First puts the content exactly on the edge; an elastic rect then gives back the reduced
    // stretch. An offset of -100 in a view of 100 ends about 35.5 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], view_.size()[a]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnCloned(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

// --- motion

void ScrollRect::LateUpdate(float dt) {
    if (!content) return;
    // The grid is laid out first so the bounds below measure its current cells, whichever
    // component updates first.
    if (auto* grid = content->node()->GetComponent<GridLayoutGroup>()) grid->Rebuild();
    dt = UnscaledDelta(dt);
    // Move divides by dt, so a zero step skips it, while changes made elsewhere are still
    // reported.
    if (dt > 0.0f) Move(dt);
    Notify();
}

void ScrollRect::Move(float dt) {
    UpdateBounds();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 position = content->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                float speed = velocity_[a];
                // The target is the position at which the edge gap closes. The speed carries over
                // between frames and is dropped below 1 unit per second so the spring comes to
                // rest.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                velocity_[a] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The rate is the share of speed kept per second, so the result does not depend on
                // frame rate: a rate of 0.25 leaves half the speed after 0.5 seconds.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0.0f;
            }
        }
        // Cuts the step back to the edge before it is applied, so clamped content never shows a
        // gap while coasting.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        // prevPosition_ is what Notify stored last, so Notify has to run after Move for this to be
        // one frame's movement.
        glm::vec2 dragVelocity = (content->anchoredPosition() - prevPosition_) / dt;
        // Smooths the release speed over several frames: at dt 0.02 a fifth of the new speed is
        // taken in, and from 0.1 upwards all of it.
        velocity_ = glm::mix(velocity_, dragVelocity, std::min(dt * 10.0f, 1.0f));
    }
}

void ScrollRect::Notify() {
    UpdateBounds();
    glm::vec2 position = content->anchoredPosition();
    if (hasPrev_ && view_ == prevView_ && content_ == prevContent_ && position == prevPosition_) return;
    // The first call only records the starting state; listeners hear of later changes.
    bool first = !hasPrev_;
    hasPrev_ = true;
    prevView_ = view_;
    prevContent_ = content_;
    prevPosition_ = position;
    if (!first) onValueChanged.Invoke(normalizedPosition());
}

// --- normalized position

float ScrollRect::NormalizedPosition(int axis) const {
    UpdateBounds();
    float contentLength = content_.size()[axis], viewLength = view_.size()[axis];
    // With nothing hidden there is no range to divide by, so the answer is just 0 or 1.
    if (contentLength <= viewLength) return view_.min[axis] > content_.min[axis] ? 1.0f : 0.0f;
    // View 0 to 100 and content -50 to 250 give 50 / 200 = 0.25.
    return (view_.min[axis] - content_.min[axis]) / (contentLength - viewLength);
}

glm::vec2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    UpdateBounds();
    float hidden = content_.size()[axis] - view_.size()[axis];
    float wantMin = view_.min[axis] - value * hidden;
    glm::vec2 position = content->anchoredPosition();
    // Shifts the position by the distance the content's minimum edge has to travel. For view 0 to
    // 100, content 0 to 300 and value 0.25, wantMin is -50, so the position drops by 50.
    float target = position[axis] + wantMin - content_.min[axis];
    if (std::abs(position[axis] - target) <= 0.01f) return;
    position[axis] = target;
    content->SetAnchoredPosition(position);
    // Leftover coasting would carry the content away from the value just set.
    velocity_[axis] = 0.0f;
    UpdateBounds();
}

}  // namespace wm
