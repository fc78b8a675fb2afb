// uishot: the game in its window with one screen opened, saved as a PNG.
//   uishot --open uiSetting [--open-at 2] --screenshot out.png --at 3 [game flags: --lang cn ...]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ScreenOpener.h"
#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/WindowedGame.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "locale/LanguageMgr.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string screen;
    double openAt = -1.0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--open" && i + 1 < argc) screen = argv[++i];
        else if (a == "--open-at" && i + 1 < argc) {
            char* end = nullptr;
            openAt = std::strtod(argv[++i], &end);
            if (end == argv[i] || *end != '\0' || openAt < 0.0) {
                std::fprintf(stderr, "uishot: --open-at needs a number of seconds, not \"%s\"\n", argv[i]);
                return 2;
            }
        }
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
    wm::LaunchGame(engine, options);
    wm::ScreenOpener* opener = nullptr;
    if (!screen.empty()) {
        opener = engine.persistentScene().CreateNode("ScreenOpener")->AddComponent<wm::ScreenOpener>();
        opener->screen = screen;
        // By default a second before the frame, so the open pop has settled.
        opener->at = openAt >= 0.0 ? openAt : options.screenshotAt - 1.0;
    }
    wm::WindowedResult run = wm::WindowedGame(engine).Run(options);
    if (run.exitCode != 0) {
        std::fprintf(stderr, "uishot: %s\n", run.failure.c_str());
        return run.exitCode;
    }
    // A screen that would not open (nothing in the save for it, or it closed itself) leaves a
    // picture of the street alone: that is a failure, not a screenshot of the screen.
    if (opener && !opener->Showing()) {
        std::fprintf(stderr, "uishot: '%s' was not open when the picture was taken\n", screen.c_str());
        return 1;
    }
    return 0;
}
