// Fixed-step headless loop and its closing JSON line.
#include "app/HeadlessRunner.h"

#include <cmath>
#include <cstdio>

#include "app/PlayDriver.h"
#include "app/ProgressReport.h"
#include "core/StartupFailure.h"
#include "player/GameData.h"
#include "engine/core/Engine.h"

namespace wm {

// Steps the engine frame by frame for a whole run and boils the outcome down to one result. Before
// each frame a PlayDriver injects script and greedy input and says whether the run may go on;
// Frame then steps the engine and feeds the progress report. Once the loop ends, the exit code is
// settled in order, and a code already set keeps later checks from replacing it.
HeadlessResult HeadlessRunner::Run(double seconds) {
    AppOptions options;
    options.seconds = seconds;
    return Run(options);
}

void HeadlessRunner::Frame(ProgressReport* report, int purchases) {
    // The ledger follows the player state from before its first change: the first frame pays
    // the starting money.
    if (report) ledger_.Follow(GameData::Instance);
    engine_.StepFixed();
    ++frames_;
    if (report) {
        const double seconds = double(frames_) / engine_.time.fixedRate;
        report->NotePurchases(seconds, purchases);
        const int level = GameData::Instance ? GameData::Instance->level + 1 : 0;
        if (report->Due(seconds, level)) report->Add(ProgressReport::Capture(seconds, &ledger_));
    }
}

HeadlessResult HeadlessRunner::Run(const AppOptions& options) {
    const int rate = engine_.time.fixedRate;
    PlayDriver driver(engine_, options);
    // Nothing is drawn; a script's taps on nodes still need the overlays in their places.
    engine_.drawsFrames = driver.scripted();
    ProgressReport report;
    HeadlessResult result;
    if (!driver.Load(result.failure)) result.exitCode = 3;
    // Count frames, not summed floats, so 10 seconds are exactly 600 frames. The script plays to
    // its end, then the run goes on until the seconds are up.
    const long long frames = std::llround(options.seconds * rate);
    while (result.exitCode == 0 && !engine_.quitRequested()) {
        const PlayDriver::Next next = driver.BeforeFrame();
        if (next == PlayDriver::Next::End || (next == PlayDriver::Next::Free && frames_ >= frames)) break;
        Frame(options.reportDir.empty() ? nullptr : &report, driver.purchases());
    }
    if (!driver.failure().empty()) {
        result.failure = driver.failure();
        result.exitCode = 3;
    }
    result.frames = frames_;
    result.seconds = double(frames_) / rate;
    result.stateJson = driver.State();
    engine_.Quit();
    if (!options.reportDir.empty() && result.exitCode == 0) {
        std::string error;
        if (!report.Write(options.reportDir, error)) {
            result.failure = error;
            result.exitCode = 4;
        }
    }
    if (result.exitCode == 0 && !StartupFailure::line().empty()) {
        result.failure = StartupFailure::line();
        result.exitCode = 1;
    }
    return result;
}

}  // namespace wm
