// Button: the click.
#include "engine/ui/Button.h"

namespace wm {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace wm
