// WindowedGame: the game in its window. The window runner draws and paces the frames; the script
// and the greedy player play through the PlayDriver the headless runner shares, their taps posted
// as the window's own events so they take a real click's path, and "screenshot" lines save what
// the window shows. While a script plays (and for --screenshot) frames step a fixed 1/60 s as fast
// as they draw, so a scripted run looks the same on every machine; after it the game goes on in
// real time until the window closes.
#pragma once

#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/app/WindowRunner.h"

namespace wm {

class Engine;
class PlayDriver;
class Renderer;

struct WindowedResult {
    int exitCode = 0;     // 1 a start-up fault, no window or renderer, or the screenshot failed;
                          // 3 a script line that could not be done
    std::string failure;  // the one-line reason when exitCode is not 0
    long long frames = 0;
};

class WindowedGame {
public:
    explicit WindowedGame(Engine& engine);
    ~WindowedGame();

    // Returns when the window closed, the script quit or failed, or the screenshot was taken.
    WindowedResult Run(const AppOptions& options);

    // The same run a frame at a time, for a host that owns the loop (the browser's animation
    // frames): Start (false: the run is over before its first frame), Frame until it returns
    // false, then Finish for the result. `options` must live until Finish.
    bool Start(const AppOptions& options);
    bool Frame();
    WindowedResult Finish();

    // How long the run's drawn frames took to work out.
    const FrameTimes& frameTimes() const { return runner_.frameTimes(); }
    // The renderer of the run, while this object lives (its last frame's statistics).
    const Renderer* renderer() const { return runner_.renderer(); }

private:
    Engine& engine_;
    WindowRunner runner_;
    std::unique_ptr<PlayDriver> driver_;
    WindowRunSettings settings_;
    WindowRunResult run_;
    WindowedResult result_;
    bool loaded_ = false, started_ = false;
};

}  // namespace wm
