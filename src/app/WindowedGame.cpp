// WindowedGame: the window loop's settings from the command line, and its failure line.
#include "app/WindowedGame.h"

#include <cstdio>

#include "core/StartupFailure.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Engine.h"

namespace wm {

int RunWindowedGame(Engine& engine, const AppOptions& options, const char* program) {
    if (options.clockText.empty()) {  // a window lives in real time
        engine.clock.FollowWallClock();
        engine.clockFollowsFrames = false;
    }
    WindowRunSettings settings;
    settings.screenshotPath = options.screenshotPath;
    settings.screenshotAt = options.screenshotAt;
    WindowRunResult run = WindowRunner(engine).Run(settings);
    if (StartupFailure::failed()) {
        std::fprintf(stderr, "%s: %s\n", program, StartupFailure::line().c_str());
        return 1;
    }
    if (run.exitCode != 0) std::fprintf(stderr, "%s: %s\n", program, run.error.c_str());
    return run.exitCode;
}

}  // namespace wm
