// Entry point of the wendlemark binary: the windowed game or a headless run.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/HeadlessRunner.h"
#include "app/WindowedGame.h"
#include "engine/core/Engine.h"
#include "engine/store/SavedState.h"
#include "locale/LanguageMgr.h"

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
    // Another program's database or a save another game is playing is never played on; headless,
    // a save that cannot be written ends the run too, since the run's progress would be lost. In
    // the window the game plays on from memory and the save notice tells the player so.
    if (const wm::SavedState& save = services.save(); save.problem() != wm::SaveDatabase::Problem::None) {
        using Problem = wm::SaveDatabase::Problem;
        if (options.headless || save.problem() == Problem::NotOurs || save.problem() == Problem::InUse) {
            std::fprintf(stderr, "wendlemark: %s\n", save.problemText().c_str());
            return 1;
        }
    }
    wm::LaunchGame(engine, options);

    if (!options.headless) {
        wm::WindowedResult run = wm::WindowedGame(engine).Run(options);
        if (run.exitCode != 0) std::fprintf(stderr, "wendlemark: %s\n", run.failure.c_str());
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
