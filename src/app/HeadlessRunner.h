// Runs the game without a window at a fixed 60 Hz step, as fast as the machine allows, optionally
// with a greedy player (--autoplay) or a script of taps, drags and keys (--script), both played by
// the PlayDriver the window shares.
#pragma once

#include <string>

#include "app/AppOptions.h"
#include "player/MoneyLedger.h"

namespace wm {

class Engine;
class ProgressReport;

struct HeadlessResult {
    double seconds = 0.0;
    long long frames = 0;
    std::string stateJson;  // the closing JSON line
    std::string failure;    // the fault that ended the run early (start-up or script), or ""
    int exitCode = 0;       // 1 start-up fault, 3 a script line that could not be done, 4 the report
                            // could not be written
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine) : engine_(engine) {}
    // Steps until `seconds` of game time passed or the game asked to quit, then quits. A start-up
    // fault (a missing or damaged table) ends it early and is handed back in `failure`.
    HeadlessResult Run(double seconds);
    // The same with the options' greedy player and script; the script runs first, then the run
    // goes on until options.seconds of game time, unless the script quit.
    HeadlessResult Run(const AppOptions& options);

private:
    // One fixed step; with a report, notes the purchases made so far and takes a row when due.
    void Frame(ProgressReport* report, int purchases = 0);

    Engine& engine_;
    long long frames_ = 0;
    MoneyLedger ledger_;  // income by source for the report
};

}  // namespace wm
