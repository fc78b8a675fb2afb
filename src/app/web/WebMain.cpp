// Entry point of the browser build. The page (index.html, WebPage.js) has mounted the save
// folder on the browser's persistent storage and loaded it before main runs; main opens the game
// as the desktop window does and hands the loop to the browser's animation frames.
//
// Saving: every frame commits what it changed to the save file in memory (the same SQLite save as
// on the desktop); after a frame that committed, the page copies the folder to IndexedDB, at most
// every kFlushSeconds, and at once when the page is hidden or left. A killed tab therefore loses at
// most the frames of the last kFlushSeconds plus the copy still running then.
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/GameLaunch.h"
#include "app/WindowedGame.h"
#include "engine/app/FrameTimes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/store/SavedState.h"
#include "locale/LanguageMgr.h"

namespace wm {
namespace {

// Where the page mounts the persistent folder and packs the compiled tables and sounds.
constexpr const char* kSavePath = "/save/save.db";
constexpr const char* kAssetsFolder = "/assets";
constexpr double kFlushSeconds = 0.5;

EM_JS(void, wm_page_flush, (), { Module.wmFlushSave(); });
// The page keeps when the oldest commit not yet copied was made: what a kill would lose.
EM_JS(void, wm_page_unsaved, (), { Module.wmUnsavedSince = Module.wmUnsavedSince || performance.now(); });
EM_JS(void, wm_page_quit, (), { Module.wmGameQuit(); });

using Clock = std::chrono::steady_clock;

struct WebGame {
    AppOptions options;
    Engine engine;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<WindowedGame> game;
    std::int64_t flushedCommits = 0;
    std::int64_t seenCommits = 0;
    Clock::time_point lastFlush{};
    bool over = false;
    // Milliseconds from the page's start (performance.now()) to the end of the first frame.
    double firstFrameMs = 0.0;
    // When the next frame is due (performance.now() milliseconds), for a frame rate the game asks
    // below the screen's: the battery saver's 30 a second.
    double nextFrameMs = 0.0;
    // The time between the browser's frame calls (a running average) and the last call.
    double refreshMs = 1000.0 / 60.0, lastCallMs = 0.0;
};

WebGame* game = nullptr;

// Copies the save to the browser's storage when something was committed since the last copy.
void FlushIfChanged(bool now) {
    const SavedState* save = SavedState::Current();
    if (!save) return;
    const std::int64_t commits = save->commitCount();
    if (commits == game->flushedCommits) return;
    if (commits != game->seenCommits) {
        game->seenCommits = commits;
        wm_page_unsaved();
    }
    const auto t = Clock::now();
    if (!now && std::chrono::duration<double>(t - game->lastFlush).count() < kFlushSeconds) return;
    game->flushedCommits = commits;
    game->lastFlush = t;
    wm_page_flush();
}

void EndRun() {
    game->over = true;
    emscripten_cancel_main_loop();
    WindowedResult result = game->game->Finish();
    if (result.exitCode != 0) std::fprintf(stderr, "wendlemark: %s\n", result.failure.c_str());
    if (SavedState* save = SavedState::Current()) save->Commit();
    FlushIfChanged(true);
    wm_page_quit();
}

// The browser calls a frame at every refresh of the screen (60 or more a second). When the game
// asks for fewer, the refreshes before the next one is due pass without a frame: nothing is
// updated or drawn and the canvas keeps its picture. A refresh a little early (under a quarter of
// the period) still counts, so 30 on a 60 Hz screen is every other refresh, not every third. When
// the refreshes come no faster than the rate asked for (a slow or busy machine, whose callbacks
// also come unevenly), every one is a frame.
bool FrameDue() {
    const double now = emscripten_get_now();
    if (game->lastCallMs > 0.0) game->refreshMs += (now - game->lastCallMs - game->refreshMs) * 0.1;
    game->lastCallMs = now;
    const int rate = game->engine.time.targetFrameRate;
    if (rate <= 0) return true;
    const double period = 1000.0 / rate;
    if (game->refreshMs >= period * 0.8) return true;
    if (now < game->nextFrameMs - period / 4.0) return false;
    // Late by more than a period (a hidden page, a long frame): start counting from now.
    game->nextFrameMs = now - game->nextFrameMs > period ? now + period : game->nextFrameMs + period;
    return true;
}

void Frame() {
    if (game->over) return;
    if (!FrameDue()) return;
    if (!game->game->Frame()) {
        EndRun();
        return;
    }
    if (game->firstFrameMs == 0.0) game->firstFrameMs = emscripten_get_now();
    FlushIfChanged(false);
}

}  // namespace
}  // namespace wm

// The page calls these (WebPage.js).
extern "C" {

// The page was hidden (another tab, the phone's home screen, closed) or shown again: the game
// pauses and saves as a phone app sent to the background does; the page copies the save at once.
EMSCRIPTEN_KEEPALIVE void wm_web_page_hidden(int hidden) {
    if (!wm::game || wm::game->over) return;
    wm::game->engine.Pause(hidden != 0);
    if (hidden) wm::FlushIfChanged(true);
}

// {"frames":N,"median_ms":..,"p99_ms":..,"first_frame_ms":..,"missing_glyphs":N}: how long the
// drawn frames took to work out (the browser draws what they issued afterwards), when the first
// one was done, and how many characters the last one drew as boxes because no font has them.
EMSCRIPTEN_KEEPALIVE const char* wm_web_frame_times() {
    static std::string text;
    if (!wm::game || !wm::game->game) return "{}";
    const wm::FrameTimes& times = wm::game->game->frameTimes();
    const wm::Renderer* renderer = wm::game->game->renderer();
    text = fmt::format(
        "{{\"frames\":{},\"median_ms\":{:.3f},\"p99_ms\":{:.3f},\"first_frame_ms\":{:.1f},\"missing_glyphs\":{}}}",
        times.count(), times.Median(), times.Percentile(99.0), wm::game->firstFrameMs,
        renderer ? renderer->stats().missingGlyphs : -1);
    return text.c_str();
}

// The browser's back: the game's back key (closes the top screen, or the exit hint on the street).
EMSCRIPTEN_KEEPALIVE void wm_web_back() {
    if (!wm::game || wm::game->over) return;
    wm::Input::Get().KeyDown(wm::KeyCode::Escape);
    wm::Input::Get().KeyUp(wm::KeyCode::Escape);
}
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    wm::ParseResult parsed = wm::ParseAppOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n", parsed.message.c_str());
        return parsed.exitCode;
    }
    // Lives for the page: the browser keeps calling frames after main returns.
    wm::game = new wm::WebGame();
    wm::AppOptions& options = wm::game->options;
    options = *parsed.options;
    options.headless = false;
    options.savePath = wm::kSavePath;
    options.assetsDir = wm::kAssetsFolder;
    if (!options.lang.empty() && !wm::LanguageMgr::SetOverride(options.lang)) return 2;

    wm::game->services = std::make_unique<wm::AppServices>(wm::game->engine, options);
    if (const wm::SavedState& save = wm::game->services->save(); save.problem() != wm::SaveDatabase::Problem::None)
        wm::Log::Warning("wendlemark: {}", save.problemText());
    wm::LaunchGame(wm::game->engine, options);
    wm::game->game = std::make_unique<wm::WindowedGame>(wm::game->engine);
    if (!wm::game->game->Start(options)) {
        wm::EndRun();
        return 1;
    }
    wm::game->flushedCommits = wm::game->seenCommits = wm::game->services->save().commitCount();
    // 0 frames a second: the browser's animation frame paces the loop.
    emscripten_set_main_loop(wm::Frame, 0, 0);
    return 0;
}
