// WindowedGame: the window runner with the shared driving of scripted and greedy play.
#include "app/WindowedGame.h"

#include "app/PlayDriver.h"
#include "core/StartupFailure.h"
#include "engine/app/Window.h"
#include "engine/core/Engine.h"
#include "scene/art/IconArt.h"

namespace wm {

WindowedResult WindowedGame::Run(const AppOptions& options) {
    WindowedResult result;
    PlayDriver driver(engine_, options);
    if (!driver.Load(result.failure)) {
        result.exitCode = 3;
        return result;
    }
    // A window lives in real time, unless the run has to come out the same on every machine.
    const bool reproducible = driver.scripted() || !options.screenshotPath.empty();
    if (options.clockText.empty() && !reproducible) {
        engine_.clock.FollowWallClock();
        engine_.clockFollowsFrames = false;
    }
    WindowRunSettings settings;
    settings.screenshotPath = options.screenshotPath;
    settings.screenshotAt = options.screenshotAt;
    settings.beforeFrame = [&driver] {
        switch (driver.BeforeFrame()) {
            case PlayDriver::Next::Scripted: return NextFrame::Fixed;
            case PlayDriver::Next::Free: return NextFrame::Paced;
            default: return NextFrame::Stop;
        }
    };
    WindowRunResult run = runner_.Run(settings, [this, &driver](Renderer&) {
        // The UI pictures are painted only where something draws them.
        IconArt::PaintPages();
        driver.SetInput(*runner_.window());
        driver.SetCapture([this](const std::string& path, std::string& error) { return runner_.SaveFrame(path, error); });
    });
    result.exitCode = run.exitCode;
    result.failure = run.error;
    result.frames = run.frames;
    // A table that stopped the start ends the run before any script could; it is what to tell.
    if (StartupFailure::failed()) {
        result.exitCode = 1;
        result.failure = StartupFailure::line();
    } else if (result.exitCode == 0 && !driver.failure().empty()) {
        result.exitCode = 3;
        result.failure = driver.failure();
    }
    return result;
}

}  // namespace wm
