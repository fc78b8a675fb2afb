// PointerEventData: what the UI event system tells handlers about one pointer.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace wm {

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 delta{0.0f};          // pixels moved since the last frame
    glm::vec2 pressPosition{0.0f};  // where the press started
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<Node> pointerEnter;         // deepest node the pointer is over
    Ref<Node> pointerPress;         // node that took the press (gets Up and Click)
    Ref<Node> rawPointerPress;      // node hit at the press, handler or not
    Ref<Node> pointerDrag;          // node that takes drags of this press

    bool eligibleForClick = false;  // cleared once the press turns into a drag
    bool dragging = false;
    // Handlers may clear it in OnInitializePotentialDrag to drag from the first move (sliders).
    bool useDragThreshold = true;
};

}  // namespace wm
