// Slider: a value between minValue and maxValue, shown by a fill rect and a handle, set by
// pressing or dragging along it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace wm {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    WM_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    // Stretched from the start to the value (its anchors are set); optional.
    Ref<RectTransform> fillRect;
    // Placed at the value (its anchors are set); optional.
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    Direction direction() const { return direction_; }
    void SetDirection(Direction value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Changing a bound clamps the value into the new range (and reports a change).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    // Rounds the value to whole numbers (half away from zero).
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); onValueChanged runs when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnCloned(const CloneMap& map) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* ClickRect() const;
    int axis() const;
    bool reversed() const;

    Direction direction_ = Direction::LeftToRight;
    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
};

}  // namespace wm
