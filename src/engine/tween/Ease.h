// Easing curves for tweens, mapped onto tweeny's easing functions.
#pragma once

#include <cstdint>

namespace wm {

// Shapes of a tween's progress over time. Every curve starts at 0 and ends at 1; the Back and
// Elastic families overshoot in between.
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};

// The easing of every new tween unless it says otherwise: OutQuad, fast at first and settling
// gently, as DOTween does. (tweeny's own default is Linear; sequences also run Linear.)
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in [0, 1]. An out-of-range ease value reads as Linear.
float EvaluateEase(Ease ease, float t);

// "OutQuad", for log messages.
const char* EaseName(Ease ease);

}  // namespace wm
