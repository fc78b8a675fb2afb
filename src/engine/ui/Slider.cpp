// Slider: clamping, visuals and pointer dragging.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace wm {

void Slider::SetDirection(Direction value) {
    direction_ = value;
    UpdateVisuals();
}

void Slider::SetMinValue(float value) {
    min_ = value;
    // The old value is clamped again under the new range: raising the minimum from 0 to 3 with the
    // value at 1 moves it to 3 and runs the event.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its place along the slider has moved: 5 in
    // 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    whole_ = value;
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::Clamp(float value) const {
    // NaN has to go first: it would pass through std::clamp and never compare equal in Set, so it
    // would be stored.
    if (std::isnan(value)) value = min_;
    // The bounds may be given in reverse, while std::clamp requires low before high, hence the min
    // and max.
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::Set(float value, bool notify) {
    float v = Clamp(value);
    if (v == value_) return;
    value_ = v;
    // The value and the visuals are both up to date before listeners run, so a listener that sets
    // the same value again stops at the equality test above.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

// Maps a fraction back onto the range: 0.25 of 10..20 gives 12.5, or 13 with whole numbers.
// Fractions outside 0..1 are caught by Clamp.
void Slider::SetNormalizedValue(float value) { SetValue(min_ + (max_ - min_) * value); }

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::UpdateVisuals() {
    int i = axis();
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // The fill spans the full rect, then one edge is pulled in along the axis. At t = 0.3,
        // LeftToRight ends at 0.3, while RightToLeft starts at 0.7 and ends at 1.
        glm::vec2 lo(0.0f), hi(1.0f);
        (reversed() ? lo : hi)[i] = reversed() ? 1.0f - t : t;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        lo[i] = hi[i] = reversed() ? 1.0f - t : t;
        handle->SetAnchors(lo, hi);
    }
}

// The pointer is measured against the parent of the handle, since the handle's anchors are
// fractions of that rect; the fill's parent and then the slider's own rect are the fallbacks.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = handleRect.Get(); h && h->node()->parent())
        return RectTransform::Of(h->node()->parent());
    if (RectTransform* f = fillRect.Get(); f && f->node()->parent())
        return RectTransform::Of(f->node()->parent());
    return rectTransform();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = ClickRect();
    Rect r = area->rect();
    int i = axis();
    float length = r.size()[i];
    if (length <= 0.0f) return;
    // With the area starting at -100 and 200 long, a local point at 50 gives 0.75; reversed
    // directions turn that into 0.25.
    float t = std::clamp((area->ScreenPointToLocalPoint(eventData.position)[i] - r.min()[i]) / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first and unconditionally, so the pressed flag is recorded even when the
    // slider may not change its value.
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The rect references are public fields with no setter to react to, so enabling is where newly
    // assigned ones get their anchors.
    UpdateVisuals();
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
}

}  // namespace wm
