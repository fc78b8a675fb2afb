// Easing curves: a table from our Ease values to tweeny's easing functions over [0, 1].
#include "engine/tween/Ease.h"

#include <array>
#include <cstddef>

#include <tweeny.h>

namespace wm {
namespace {

using Curve = float (*)(float);
using E = tweeny::easing;

// One plain function per curve, so evaluating a tween is a single indirect call.
constexpr std::array<Curve, std::size_t(Ease::Count)> kCurves = {
    [](float t) { return E::linear.run(t, 0.0f, 1.0f); },
    [](float t) { return E::sinusoidalIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::sinusoidalOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::sinusoidalInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quadraticIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quadraticOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quadraticInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::cubicIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::cubicOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::cubicInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quarticIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quarticOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quarticInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quinticIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quinticOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::quinticInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::exponentialIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::exponentialOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::exponentialInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::circularIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::circularOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::circularInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::backIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::backOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::backInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::elasticIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::elasticOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::elasticInOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::bounceIn.run(t, 0.0f, 1.0f); },
    [](float t) { return E::bounceOut.run(t, 0.0f, 1.0f); },
    [](float t) { return E::bounceInOut.run(t, 0.0f, 1.0f); },
};

// Shares its indexing with kCurves, so both tables must follow the order of the Ease values: index
// 4 is "InQuad" here and quadraticIn there. A new curve needs an entry at the same position in
// both. Leaving one out still compiles, because the array size is fixed by Ease::Count and the
// missing tail would be filled with null pointers.
constexpr std::array<const char*, std::size_t(Ease::Count)> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",      "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",   "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",       "OutCirc",
    "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic", "OutElastic",   "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

// Maps progress t to an eased fraction through the table; InQuad at 0.5 gives 0.25. The input is
// not clamped here, and the back and elastic curves go outside 0 to 1 on purpose, so callers must
// accept results beyond the end points.
float EvaluateEase(Ease ease, float t) {
    auto index = std::size_t(ease);
    // Ease::Count itself, or a number cast from outside the enum, falls back to linear progress
    // instead of indexing past the table. A negative number would wrap to a huge index and fail
    // the same test.
    return index < kCurves.size() ? kCurves[index](t) : t;
}

// The result is a string literal with static lifetime, so callers may keep the pointer and never
// free it. A value outside the table gives "?".
const char* EaseName(Ease ease) {
    auto index = std::size_t(ease);
    return index < kNames.size() ? kNames[index] : "?";
}

}  // namespace wm
