// Runs the game without a window at a fixed 60 Hz step, as fast as the machine allows.
#pragma once

#include <string>

#include "app/AppOptions.h"

namespace wm {

class Engine;

struct HeadlessResult {
    double seconds = 0.0;
    long long frames = 0;
    std::string stateJson;  // the closing JSON line
    std::string failure;    // the start-up fault that ended the run early, or ""
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine) : engine_(engine) {}
    // Steps until `seconds` of game time passed or the game asked to quit, then quits. A start-up
    // fault (a missing or damaged table) ends it early and is handed back in `failure`.
    HeadlessResult Run(double seconds);

private:
    Engine& engine_;
};

}  // namespace wm
