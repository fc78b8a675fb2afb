// PressFeedback: the held-down shrink, the spring back and the click sound.
#include "scene/ui/PressFeedback.h"

#include "audio/ButtonAudio.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace wm {

// Shrinks its node while held and hooks up the click sound at start. Press and release both go
// through ScaleTo, and pressed_ ties a release to a press that was accepted.
PressFeedback::PressFeedback(const PressFeedback& other)
    : Component(other), pressedScale(other.pressedScale), seconds(other.seconds), soundId(other.soundId) {}

void PressFeedback::Start() {
    auto* button = node()->GetComponent<Button>();
    if (!button || node()->GetComponent<ButtonAudio>()) return;
    // The id is captured by value, so changing soundId later does not reach this listener.
    button->onClick.AddListener([id = soundId] { ButtonAudio::Play(id); });
}

bool PressFeedback::Usable() const {
    auto* control = node()->GetComponent<Selectable>();
    return !control || control->IsInteractable();
}

void PressFeedback::OnPointerDown(PointerEventData&) {
    if (!Usable()) return;
    pressed_ = true;
    ScaleTo(pressedScale);
}

void PressFeedback::OnPointerUp(PointerEventData&) {
    // Usable is not asked again here, so a control disabled while held still springs back.
    if (!pressed_) return;
    pressed_ = false;
    ScaleTo(1.0f);
}

void PressFeedback::OnDisable() {
    // Hidden while held (its screen closed under the finger): shown again at rest.
    if (pressed_ || tween_.IsAlive()) node()->SetLocalScale(glm::vec3(1.0f));
    tween_.Kill();
    pressed_ = false;
}

void PressFeedback::ScaleTo(float scale) {
    // Two live tweens would both write the node's scale.
    tween_.Kill();
    tween_ = TweenManager::Get().Scale(node(), scale, seconds);
    tween_.SetEase(Ease::OutQuad).SetIgnoreTimeScale();
}

}  // namespace wm
