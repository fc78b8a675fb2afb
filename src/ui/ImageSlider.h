// ImageSlider: a knob that follows the finger sideways inside its track (its parent), from the track's left
// end to its right end.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace wm {

class ImageSlider : public Component {
    WM_COMPONENT(ImageSlider)
public:
    Ref<Canvas> uiCanvas;         // the canvas it is drawn on
    Ref<RectTransform> rectBack;  // the track
    Ref<RectTransform> rect;      // the knob
    glm::vec3 dragStartPos{0.0f};
    glm::vec3 transformPos{0.0f};
    float xMax = 0.0f;  // half the free travel, canvas units

    ImageSlider() = default;
    ImageSlider(const ImageSlider& other) : Component(other) {}

    void Start() override;
    // Puts the knob under the pointer (screen pixels), within the track.
    void Follow(glm::vec2 screenPoint);
    void OnCloned(const CloneMap& map) override {
        map.Remap(uiCanvas);
        map.Remap(rectBack);
        map.Remap(rect);
    }
};

}  // namespace wm
