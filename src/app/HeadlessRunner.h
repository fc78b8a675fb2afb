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
};

class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine) : engine_(engine) {}
    // Steps until `seconds` of game time passed or the game asked to quit, then quits.
    HeadlessResult Run(double seconds);

private:
    Engine& engine_;
};

}  // namespace wm
