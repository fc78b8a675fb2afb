// Entry point of the wendlemark binary: the windowed game or a headless run.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/HeadlessRunner.h"
#include "core/StartupFailure.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "locale/LanguageMgr.h"
#include "scene/art/IconArt.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    wm::ParseResult parsed = wm::ParseAppOptions(args);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    const wm::AppOptions& options = *parsed.options;
    // --lang stands in for the system language; a name that is none of the eleven is a bad
    // argument, and SetOverride has said which names there are.
    if (!options.lang.empty() && !wm::LanguageMgr::SetOverride(options.lang)) return 2;

    wm::Engine engine;
    wm::AppServices services(engine, options);
    // The first-run guide reads this key when the street starts.
    if (options.skipTutorial) wm::PlayerPrefs::SetInt("GameGuide", 1);
    wm::LaunchGame(engine, options);

    if (!options.headless) {
        if (options.clockText.empty()) {  // a window lives in real time
            engine.clock.FollowWallClock();
            engine.clockFollowsFrames = false;
        }
        wm::WindowRunSettings settings;
        settings.screenshotPath = options.screenshotPath;
        settings.screenshotAt = options.screenshotAt;
        // The UI pictures are painted only where something draws them.
        wm::WindowRunResult run = wm::WindowRunner(engine).Run(settings, [](wm::Renderer&) { wm::IconArt::PaintPages(); });
        if (wm::StartupFailure::failed()) {
            std::fprintf(stderr, "wendlemark: %s\n", wm::StartupFailure::line().c_str());
            return 1;
        }
        if (run.exitCode != 0) std::fprintf(stderr, "wendlemark: %s\n", run.error.c_str());
        return run.exitCode;
    }

    wm::HeadlessRunner runner(engine);
    wm::HeadlessResult result = runner.Run(options);
    if (!result.failure.empty()) {
        std::fprintf(stderr, "wendlemark: %s\n", result.failure.c_str());
        return result.exitCode;
    }
    std::printf("%s\n", result.stateJson.c_str());
    return 0;
}
