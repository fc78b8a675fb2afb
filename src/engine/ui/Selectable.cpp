// Selectable: state evaluation and the colour-tint transition.
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace wm {

// An unchanged value returns before Refresh, so repeated calls with the same flag leave the state
// and tint alone.
void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    Refresh();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(node()); }

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh();
}

void Selectable::OnDisable() {
    // Both flags are dropped because OnEnable evaluates from them: a control disabled in mid-press
    // would otherwise come back looking pressed.
    pointerDown_ = pointerInside_ = false;
    Refresh();
}

void Selectable::LateUpdate(float) {
    // Refresh stores the version it saw, so one change among the groups costs each control a
    // single refresh.
    if (groupVersion_ != CanvasGroup::changeVersion()) Refresh();
}

void Selectable::OnCloned(const CloneMap& map) { map.Remap(targetGraphic); }

// The order of the tests is the priority: disabled beats pressed, and pressed beats highlighted.
// OnPointerExit clears only pointerInside_, so a held control stays Pressed when the pointer
// slides off it.
Selectable::SelectionState Selectable::Evaluate() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return node() ? node()->GetComponent<Graphic>() : nullptr;
}

void Selectable::Refresh() {
    // Stored before the return for a missing graphic; otherwise a control with nothing to tint
    // would refresh again in every LateUpdate.
    groupVersion_ = CanvasGroup::changeVersion();
    state_ = Evaluate();
    Graphic* g = Target();
    if (!g) return;
    if (transition == Transition::None) {
        // White replaces a tint left over from an earlier ColorTint refresh.
        g->SetTransitionTint(glm::vec4(1.0f));
        return;
    }
    const glm::vec4* tint = &colors.normalColor;
    if (state_ == SelectionState::Highlighted) tint = &colors.highlightedColor;
    if (state_ == SelectionState::Pressed) tint = &colors.pressedColor;
    if (state_ == SelectionState::Disabled) tint = &colors.disabledColor;
    // The multiplier scales alpha too: a disabled alpha of 0.5 with a multiplier of 2 gives 1.
    g->SetTransitionTint(*tint * colors.colorMultiplier);
}

}  // namespace wm
