// BloodImage: the picture of a health bar; it shows the left part of its texture in proportion
// to the slider two levels up instead of stretching the whole texture into a shorter bar.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"

namespace wm {

class BloodImage : public RawImage {
    WM_COMPONENT(BloodImage)
public:
    // The slider the bar follows; found on first use on the node's parent's parent.
    Ref<Slider> _BloodSlider;

    void OnRectTransformDimensionsChange() override;
    void OnCloned(const CloneMap& map) override { map.Remap(_BloodSlider); }
};

}  // namespace wm
