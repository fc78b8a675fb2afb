// WindowRunner: the windowed game loop. Opens the window and the renderer, then each frame
// pumps events, steps the engine by the real frame time (at most the game's target frame rate,
// 60 a second or 30 with the battery saver; vsync on) and shows the frame. Out of focus the game
// is paused and the loop idles; minimised or hidden it steps the game a few times a second by the
// real time and draws nothing, so timers and income run on. Closing the window quits the engine,
// so the quit handlers (the last save) run.
//
// With a screenshot path it steps a fixed 1/60 s instead, so the picture at a game time is the
// same on every machine, saves that frame as PNG and quits.
//
// A player from outside (a script, the greedy player) joins through beforeFrame: it is asked
// before each frame's events are pumped, so what it posts to window() arrives in that very frame,
// and it chooses the frame's step: a fixed 1/60 s as fast as frames draw (scripted play, the
// same on every machine), the real frame time, or the end of the run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/FrameTimes.h"
#include "engine/app/Window.h"

namespace wm {

class AudioSystem;
class Engine;
class PictureStudio;
class Renderer;

// What the player from outside wants of the coming frame.
enum class NextFrame {
    Fixed,  // a fixed 1/60 s step, not paced and not idling while paused
    Paced,  // the real frame time, at most frameCap a second; idles while paused
    Stop,   // end the run
};

struct WindowRunSettings {
    Window::Settings window;
    // Empty: play until the window closes.
    std::string screenshotPath;
    // Game seconds at which the screenshot is taken (the first frame at or after it).
    double screenshotAt = 0.0;
    // Frames a second at most, lowered to the engine's targetFrameRate when the game asks for fewer
    // (the battery saver); 0 leaves pacing to vsync alone.
    int frameCap = 60;
    // Steps a second while the window is minimised or hidden.
    int unseenRate = 10;
    // Asked before every frame (not while idling in the background). Empty: always Paced.
    std::function<NextFrame()> beforeFrame;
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

    // The same run a frame at a time, for a host that owns the loop (the browser calls a frame at
    // each of its animation frames): Start opens everything (false: `result` says why), RunFrame
    // draws one frame (false: the run is over) and Finish quits the engine. `settings` must live
    // until Finish.
    bool Start(const WindowRunSettings& settings, const std::function<void(Renderer&)>& onReady,
               WindowRunResult& result);
    bool RunFrame(const WindowRunSettings& settings, WindowRunResult& result);
    void Finish();

    // The renderer of the last Run, while this runner lives (null before or without a window).
    const Renderer* renderer() const { return renderer_.get(); }
    // The open window during Run (null before and without one); scripted input is posted to it.
    Window* window() const { return window_.get(); }
    // Draws the game as it stands now and saves the picture as a PNG (scripted screenshots; the
    // frame on screen has been swapped away). False with `error` set without a window or when the
    // file cannot be written.
    bool SaveFrame(const std::string& path, std::string& error);
    // How long the drawn frames of the run took to work out, the pacing wait left out.
    const FrameTimes& frameTimes() const { return frameTimes_; }
    // The studio that renders the pictures of models on demand, while the window is open.
    PictureStudio* pictures() const { return pictures_.get(); }

private:
    bool Frame(const WindowRunSettings& settings, WindowRunResult& result);
    // Handles events while paused in the background; true when the frame should idle.
    bool IdleWhilePaused();
    // One step of the game while nothing of it can be seen: no drawing, at settings.unseenRate.
    void StepUnseen(const WindowRunSettings& settings, WindowRunResult& result);
    // Frames a second this frame may take at most; 0 for no cap.
    int FrameCap(const WindowRunSettings& settings) const;

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PictureStudio> pictures_;
    std::unique_ptr<AudioSystem> audio_;
    std::chrono::steady_clock::time_point lastFrame_{};
    std::chrono::steady_clock::time_point started_{};
    FrameTimes frameTimes_;
    NextFrame lastMode_ = NextFrame::Paced;
};

}  // namespace wm
