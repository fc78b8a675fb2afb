// Fixed-step headless loop and its closing JSON line.
#include "app/HeadlessRunner.h"

#include <cmath>

#include <fmt/format.h>

#include "core/StartupFailure.h"
#include "engine/core/Engine.h"

namespace wm {

HeadlessResult HeadlessRunner::Run(double seconds) {
    const int rate = engine_.time.fixedRate;
    // Count frames, not summed floats, so 10 seconds are exactly 600 frames.
    const long long frames = std::llround(seconds * rate);
    HeadlessResult result;
    for (long long i = 0; i < frames && !engine_.quitRequested(); ++i) {
        engine_.StepFixed();
        ++result.frames;
    }
    engine_.Quit();
    result.seconds = double(result.frames) / rate;
    result.failure = StartupFailure::line();
    result.stateJson = fmt::format("{{\"seconds\":{},\"frames\":{}}}", result.seconds, result.frames);
    return result;
}

}  // namespace wm
