// uishot: the game in its window with one screen opened, saved as a PNG.
//   uishot --open uiSetting [--open-at 2] --screenshot out.png --at 3 [game flags: --lang cn ...]
#include <cstdio>
#include <string>
#include <vector>

#include "ScreenOpener.h"
#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "core/StartupFailure.h"
#include "engine/app/WindowRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/store/PlayerPrefs.h"
#include "locale/LanguageMgr.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string screen;
    double openAt = -1.0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--open" && i + 1 < argc) screen = argv[++i];
        else if (a == "--open-at" && i + 1 < argc) openAt = std::stod(argv[++i]);
        else args.push_back(a);
    }
    wm::ParseResult parsed = wm::ParseAppOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    const wm::AppOptions& options = *parsed.options;
    if (options.screenshotPath.empty() || options.headless) {
        std::fprintf(stderr, "uishot: needs --screenshot FILE --at S, and a window\n");
        return 2;
    }
    if (!options.lang.empty() && !wm::LanguageMgr::SetOverride(options.lang)) return 2;

    wm::Engine engine;
    wm::AppServices services(engine, options);
    if (options.skipTutorial) wm::PlayerPrefs::SetInt("GameGuide", 1);
    wm::LaunchGame(engine, options);
    if (!screen.empty()) {
        auto* opener = engine.persistentScene().CreateNode("ScreenOpener")->AddComponent<wm::ScreenOpener>();
        opener->screen = screen;
        // By default a second before the frame, so the open pop has settled.
        opener->at = openAt >= 0.0 ? openAt : options.screenshotAt - 1.0;
    }
    wm::WindowRunSettings settings;
    settings.screenshotPath = options.screenshotPath;
    settings.screenshotAt = options.screenshotAt;
    wm::WindowRunResult run = wm::WindowRunner(engine).Run(settings);
    if (wm::StartupFailure::failed()) {
        std::fprintf(stderr, "uishot: %s\n", wm::StartupFailure::line().c_str());
        return 1;
    }
    if (run.exitCode != 0) std::fprintf(stderr, "uishot: %s\n", run.error.c_str());
    return run.exitCode;
}
