// Button: calls its onClick listeners when tapped (pressed and released over it, not dragged)
// while interactable and live.
#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace wm {

class Button : public Selectable, public IPointerClickHandler {
    WM_COMPONENT(Button)
public:
    Button() = default;

    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace wm
