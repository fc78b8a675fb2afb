// Entry point of the wendlemark binary: the windowed game or a headless run.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "engine/app/DemoScene.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    wm::ParseResult parsed = wm::ParseAppOptions(args);
    if (!parsed.options) {
        std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    const wm::AppOptions& options = *parsed.options;

    wm::Engine engine;
    if (!options.clockText.empty()) engine.clock.SetText(options.clockText);
    auto seed = options.seedGiven ? options.seed
                                  : std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
    engine.random.Seed(seed);

    if (!options.headless) {
        if (options.clockText.empty()) {  // a window lives in real time
            engine.clock.FollowWallClock();
            engine.clockFollowsFrames = false;
        }
        wm::DemoScene::Build(engine);
        wm::WindowRunSettings settings;
        settings.screenshotPath = options.screenshotPath;
        settings.screenshotAt = options.screenshotAt;
        wm::WindowRunResult run = wm::WindowRunner(engine).Run(settings);
        if (run.exitCode != 0) std::fprintf(stderr, "wendlemark: %s\n", run.error.c_str());
        return run.exitCode;
    }

    wm::HeadlessRunner runner(engine);
    wm::HeadlessResult result = runner.Run(options.seconds);
    std::printf("%s\n", result.stateJson.c_str());
    return 0;
}
