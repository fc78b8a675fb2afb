// NotchBandScreen: a screen part that keeps clear of the notch band and asks for its own band
// colour while shown; SettingIphoneXCenter and SettingIphoneXStretch differ only in the fit.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace wm {

class NotchBandScreen : public Component {
public:
    // The band colour wanted while this screen is shown; opaque white by default.
    glm::vec4 color{1.0f};

    void OnEnable() override;
    void Start() override { FitUnderBand(); }

protected:
    NotchBandScreen() = default;
    // Moves the node clear of the band, once, when it first becomes active.
    virtual void FitUnderBand() = 0;
};

}  // namespace wm
