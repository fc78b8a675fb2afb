// PressFeedback: how every kit button answers a touch at once: it shrinks a little while held and
// springs back on release (also when the finger slid off or the button was hidden mid-press), its
// colour darkens through the button's pressed tint, and it clicks unless it has a ButtonAudio.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "scene/ui/UiTheme.h"

namespace wm {

class PressFeedback : public Component, public IPointerDownHandler, public IPointerUpHandler {
    WM_COMPONENT(PressFeedback)
public:
    // Uniform scale while held; usually 0.94.
    float pressedScale = UiTheme::kPressedScale;
    // Seconds to shrink and to spring back; usually 0.08. Runs on unscaled time, so the answer is
    // as quick at double game speed.
    float seconds = UiTheme::kPressSeconds;
    // Row of the SOUND table played on a click when the node has no ButtonAudio of its own.
    int soundId = UiTheme::kClickSound;

    PressFeedback() = default;
    PressFeedback(const PressFeedback& other);

    bool pressed() const { return pressed_; }

    // Adds the click sound to the node's Button unless a ButtonAudio already plays one.
    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void ScaleTo(float scale);
    bool Usable() const;

    bool pressed_ = false;
    Tween tween_;
};

}  // namespace wm
