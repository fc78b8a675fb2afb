// WindowRunner: the windowed game loop. Opens the window and the renderer, then each frame
// pumps events, steps the engine by the real frame time (capped at 60 a second, vsync on) and
// shows the frame; minimised or unfocused it pauses and idles. Closing the window quits the
// engine, so the quit handlers (the last save) run.
//
// With a screenshot path it steps a fixed 1/60 s instead, so the picture at a game time is the
// same on every machine, saves that frame as PNG and quits.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/Window.h"

namespace wm {

class AudioSystem;
class Engine;
class PictureStudio;
class Renderer;

struct WindowRunSettings {
    Window::Settings window;
    // Empty: play until the window closes.
    std::string screenshotPath;
    // Game seconds at which the screenshot is taken (the first frame at or after it).
    double screenshotAt = 0.0;
    // Frames a second at most; 0 leaves pacing to vsync alone.
    int frameCap = 60;
};

struct WindowRunResult {
    int exitCode = 0;
    long long frames = 0;
    // Wall seconds from Run's start to the first frame on screen.
    double secondsToFirstFrame = 0.0;
    std::string error;  // the one-line reason when exitCode is not 0
};

class WindowRunner {
public:
    explicit WindowRunner(Engine& engine);
    ~WindowRunner();

    // `onReady` runs once the window, renderer and sound are up, before the first frame (the
    // place to build scenes that render pictures). Returns when the game quit.
    WindowRunResult Run(const WindowRunSettings& settings, const std::function<void(Renderer&)>& onReady = {});

    // The renderer of the last Run, while this runner lives (null before or without a window).
    const Renderer* renderer() const { return renderer_.get(); }
    // The studio that renders the pictures of models on demand, while the window is open.
    PictureStudio* pictures() const { return pictures_.get(); }

private:
    bool Frame(const WindowRunSettings& settings, WindowRunResult& result);

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PictureStudio> pictures_;
    std::unique_ptr<AudioSystem> audio_;
    std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace wm
