// Fixed-step headless loop, its greedy player and script, and its closing JSON line.
#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>

#include "app/AutoPlayer.h"
#include "app/ScriptPlayer.h"
#include "app/StreetReport.h"
#include "core/StartupFailure.h"
#include "engine/core/Engine.h"

namespace wm {

HeadlessResult HeadlessRunner::Run(double seconds) {
    AppOptions options;
    options.seconds = seconds;
    return Run(options);
}

std::string HeadlessRunner::State() const {
    return StreetReport::Json(double(frames_) / engine_.time.fixedRate, frames_);
}

void HeadlessRunner::Frame(bool autoplay) {
    if (autoplay && autoPlayer_) autoPlayer_->Update(engine_.time.fixedStep());
    engine_.StepFixed();
    ++frames_;
}

HeadlessResult HeadlessRunner::Run(const AppOptions& options) {
    const int rate = engine_.time.fixedRate;
    AutoPlayer player;
    autoPlayer_ = &player;
    HeadlessResult result;
    bool quit = false;
    if (!options.scriptPath.empty()) {
        ScriptPlayer script(
            engine_, [this, &options] { Frame(options.autoplay); },
            [this] {
                std::printf("%s\n", State().c_str());
                std::fflush(stdout);
            });
        std::string error;
        if (!script.Load(options.scriptPath, error) || !script.Play(error, quit)) {
            result.failure = error;
            result.exitCode = 3;
        }
    }
    // Count frames, not summed floats, so 10 seconds are exactly 600 frames.
    const long long frames = std::llround(options.seconds * rate);
    while (result.exitCode == 0 && !quit && frames_ < frames && !engine_.quitRequested()) Frame(options.autoplay);
    result.frames = frames_;
    result.seconds = double(frames_) / rate;
    result.stateJson = State();
    engine_.Quit();
    autoPlayer_ = nullptr;
    if (result.exitCode == 0 && !StartupFailure::line().empty()) {
        result.failure = StartupFailure::line();
        result.exitCode = 1;
    }
    return result;
}

}  // namespace wm
