// BloodImage: cropping the bar's texture to the slider value.
#include "ui/BloodImage.h"

#include "engine/core/Node.h"

namespace wm {

void BloodImage::OnRectTransformDimensionsChange() {
    RawImage::OnRectTransformDimensionsChange();
    if (!_BloodSlider) {
        Node* parent = node() ? node()->parent() : nullptr;
        Node* grandparent = parent ? parent->parent() : nullptr;
        if (grandparent) _BloodSlider.Reset(grandparent->GetComponent<Slider>());
    }
    if (Slider* slider = _BloodSlider.Get()) SetUvRect({0.0f, 0.0f, slider->value(), 1.0f});
}

}  // namespace wm
