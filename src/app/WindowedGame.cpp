// WindowedGame: the window runner with the shared driving of scripted and greedy play.
#include "app/WindowedGame.h"

#include "app/PlayDriver.h"
#include "core/StartupFailure.h"
#include "engine/app/Window.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "scene/art/IconArt.h"

namespace wm {

WindowedGame::WindowedGame(Engine& engine) : engine_(engine), runner_(engine) {}

WindowedGame::~WindowedGame() = default;

WindowedResult WindowedGame::Run(const AppOptions& options) {
    if (Start(options)) {
        while (Frame()) {
        }
    }
    return Finish();
}

bool WindowedGame::Start(const AppOptions& options) {
    result_ = {};
    run_ = {};
    started_ = false;
    loaded_ = false;
    driver_ = std::make_unique<PlayDriver>(engine_, options);
    if (!driver_->Load(result_.failure)) {
        result_.exitCode = 3;
        return false;
    }
    loaded_ = true;
    // A window lives in real time, unless the run has to come out the same on every machine.
    const bool reproducible = driver_->scripted() || !options.screenshotPath.empty();
    if (options.clockText.empty() && !reproducible) {
        engine_.clock.FollowWallClock();
        engine_.clockFollowsFrames = false;
    }
    settings_ = {};
    settings_.screenshotPath = options.screenshotPath;
    settings_.screenshotAt = options.screenshotAt;
#ifdef __EMSCRIPTEN__
    // The browser paces the frames to the screen's refresh; the loop never waits by itself.
    settings_.frameCap = 0;
#endif
    settings_.beforeFrame = [this] {
        switch (driver_->BeforeFrame()) {
            case PlayDriver::Next::Scripted:
                return NextFrame::Fixed;
            case PlayDriver::Next::Free:
                return NextFrame::Paced;
            default:
                return NextFrame::Stop;
        }
    };
    started_ = runner_.Start(
        settings_,
        [this](Renderer& renderer) {
            // The UI pictures are painted only where something draws them. Their pages go to the
            // GL now, while the launch picture is all there is to draw: uploaded on first use,
            // they would land in the first frame that shows the street.
            IconArt::PaintPages();
            for (int page = 0; page < IconArt::pageCount(); ++page) renderer.textures().Get(IconArt::PageKey(page));
            driver_->SetInput(*runner_.window());
            driver_->SetCapture(
                [this](const std::string& path, std::string& error) { return runner_.SaveFrame(path, error); });
            driver_->SetMinimise([this](bool minimise, std::string& error) {
                return runner_.window()->ShowMinimised(minimise, engine_, Input::Get(), error);
            });
        },
        run_);
    return started_;
}

bool WindowedGame::Frame() { return runner_.RunFrame(settings_, run_); }

WindowedResult WindowedGame::Finish() {
    // A script that could not be read ends the run before the window opens.
    if (!loaded_) return result_;
    if (started_) {
        runner_.Finish();
        const FrameTimes& times = runner_.frameTimes();
        if (times.count() > 0)
            Log::Info(
                "window: {} frames; the last {} took {:.2f} ms to work out at the median, {:.2f} ms at the 99th "
                "percentile",
                run_.frames, times.count(), times.Median(), times.Percentile(99.0));
    }
    started_ = false;
    WindowedResult result = result_;
    result.exitCode = run_.exitCode;
    result.failure = run_.error;
    result.frames = run_.frames;
    // A table that stopped the start ends the run before any script could; it is what to tell.
    if (StartupFailure::failed()) {
        result.exitCode = 1;
        result.failure = StartupFailure::line();
    } else if (result.exitCode == 0 && !driver_->failure().empty()) {
        result.exitCode = 3;
        result.failure = driver_->failure();
    }
    return result;
}

}  // namespace wm
