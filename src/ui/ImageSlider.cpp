// ImageSlider: travel limits and following the pointer in the track's coordinates.
#include "ui/ImageSlider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "ui/EventTriggerListener.h"

namespace wm {

void ImageSlider::Start() {
    rect = RectTransform::Of(node());
    Node* track = node()->parent();
    if (!track) {
        Log::Error("ImageSlider '{}': needs a track to slide in", node()->name());
        return;
    }
    rectBack = RectTransform::Of(track);
    if (!uiCanvas) uiCanvas = node()->GetComponentInParent<Canvas>();
    xMax = std::max(0.0f, (rectBack->rect().width - rect->rect().width) * 0.5f);
    EventTriggerListener* listener = EventTriggerListener::Get(node());
    listener->onDragStart = [this](Node*, const PointerEventData& e) {
        dragStartPos = rect->node()->localPosition();
        Follow(e.position);
    };
    listener->onDrag = [this](Node*, const PointerEventData& e) { Follow(e.position); };
}

void ImageSlider::Follow(glm::vec2 screenPoint) {
    if (!rect || !rectBack) return;
    // The track's own coordinates, so the knob stays under the finger wherever the track sits.
    const glm::vec2 local = rectBack->ScreenPointToLocalPoint(screenPoint);
    // Local x from the track's centre, whatever its pivot.
    const float centre = rectBack->rect().x + rectBack->rect().width * 0.5f;
    const float p = std::clamp(local.x - centre, -xMax, xMax);
    transformPos = glm::vec3(p, 0.0f, 0.0f);
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({p, 0.0f});
}

}  // namespace wm
