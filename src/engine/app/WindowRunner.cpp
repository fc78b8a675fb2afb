// WindowRunner: start-up, frame pacing, pause idling, the player from outside and screenshots.
#include "engine/app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/PictureStudio.h"
#include "engine/render/Renderer.h"

namespace wm {
namespace {
using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
}  // namespace

WindowRunner::WindowRunner(Engine& engine) : engine_(engine) {}

WindowRunner::~WindowRunner() {
    audio_.reset();
    pictures_.reset();
    renderer_.reset();
    window_.reset();
}

WindowRunResult WindowRunner::Run(const WindowRunSettings& settings, const std::function<void(Renderer&)>& onReady) {
    WindowRunResult result;
    if (!Start(settings, onReady, result)) return result;
    while (RunFrame(settings, result)) {
    }
    Finish();
    return result;
}

bool WindowRunner::Start(const WindowRunSettings& settings, const std::function<void(Renderer&)>& onReady,
                         WindowRunResult& result) {
    started_ = Clock::now();
    pictures_.reset();
    window_ = Window::Open(settings.window, result.error);
    if (!window_) {
        result.exitCode = 1;
        return false;
    }
    renderer_ = Renderer::Create(engine_, result.error);
    if (!renderer_) {
        result.exitCode = 1;
        return false;
    }
    renderer_->SetPresenter([this] { window_->Swap(); });
    // A screenshot reads the frame back, so that run draws every frame.
    renderer_->SetSkipStillFrames(settings.screenshotPath.empty());
    pictures_ = std::make_unique<PictureStudio>(engine_, *renderer_);
    // The game's sound manager plays through whatever system is current; give it a real device.
    if (!AudioSystem::Current()) {
        std::unique_ptr<AudioDevice> device = MixerAudioDevice::Open();
        if (!device) device = std::make_unique<NullAudioDevice>();
        audio_ = std::make_unique<AudioSystem>(engine_, std::move(device));
    }
    glm::ivec2 size = window_->drawableSize();
    engine_.screenWidth = size.x;
    engine_.screenHeight = size.y;
    if (onReady) onReady(*renderer_);
    // A player from outside is asked before the first frame is ever idled.
    lastMode_ = settings.beforeFrame ? NextFrame::Fixed : NextFrame::Paced;
    return true;
}

bool WindowRunner::RunFrame(const WindowRunSettings& settings, WindowRunResult& result) {
    if (engine_.quitRequested()) return false;
    bool more = Frame(settings, result);
    if (result.frames == 1 && result.secondsToFirstFrame == 0.0) result.secondsToFirstFrame = Since(started_);
    return more;
}

void WindowRunner::Finish() { engine_.Quit(); }

bool WindowRunner::IdleWhilePaused() {
    if (!engine_.paused()) return false;
    renderer_->PresentPending();
    // In the background the game does nothing; wake up now and then for the restore event. The
    // browser calls the next frame by itself (and none while the page is hidden).
#ifndef __EMSCRIPTEN__
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
#endif
    lastFrame_ = Clock::now();
    return true;
}

bool WindowRunner::Frame(const WindowRunSettings& settings, WindowRunResult& result) {
    auto frameStart = Clock::now();
    window_->PumpEvents(engine_, Input::Get());
    if (window_->closed()) return false;
    const bool shooting = !settings.screenshotPath.empty();
    if (lastMode_ == NextFrame::Paced && !shooting && IdleWhilePaused()) return true;
    NextFrame mode = settings.beforeFrame ? settings.beforeFrame() : NextFrame::Paced;
    if (mode == NextFrame::Stop) return false;
    if (shooting) mode = NextFrame::Fixed;
    lastMode_ = mode;
    if (settings.beforeFrame) {
        // What the player posted comes through the window's own event path, in this frame.
        window_->PumpEvents(engine_, Input::Get());
        if (window_->closed()) return false;
    }
    const bool fixed = mode == NextFrame::Fixed;
    // Unseen, nothing is drawn; scripted play still steps its fixed 1/60 s as fast as it can.
    const bool unseen = window_->unseen() && !shooting;
    renderer_->SetVisible(!unseen);
    if (unseen && !fixed) {
        StepUnseen(settings, result);
        return true;
    }
    float dt = fixed || result.frames == 0 ? engine_.time.fixedStep()
                                           : float(std::chrono::duration<double>(frameStart - lastFrame_).count());
    lastFrame_ = frameStart;
    engine_.Step(dt);
    ++result.frames;
    if (shooting && engine_.time.time + 1e-6 >= settings.screenshotAt) {
        bool saved = renderer_->ReadFrame().SavePng(settings.screenshotPath);
        Log::Info("screenshot at {:.3f} s of game time: {}", engine_.time.time, settings.screenshotPath);
        if (!saved) result.exitCode = 1;
        return false;
    }
    frameTimes_.Add(std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count());
    // The renderer shows a frame as the next one begins to draw, so a frame over its budget
    // overlaps the next update. With time to spare it is shown now: a tap shows no later than
    // it would without the overlap.
    if (const int cap = FrameCap(settings); cap > 0 && !fixed) {
        auto budget = std::chrono::duration<double>(1.0 / cap);
        if (Clock::now() - frameStart < budget) {
            renderer_->PresentPending();
            auto spent = Clock::now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    return true;
}

int WindowRunner::FrameCap(const WindowRunSettings& settings) const {
    if (settings.frameCap <= 0) return 0;
    const int asked = engine_.time.targetFrameRate;
    return asked > 0 ? std::min(settings.frameCap, asked) : settings.frameCap;
}

void WindowRunner::StepUnseen(const WindowRunSettings& settings, WindowRunResult& result) {
    renderer_->PresentPending();
    const auto period = std::chrono::duration<double>(1.0 / std::max(settings.unseenRate, 1));
    const auto wake = lastFrame_ + std::chrono::duration_cast<Clock::duration>(period);
    if (Clock::now() < wake) std::this_thread::sleep_until(wake);
    const auto now = Clock::now();
    // The real time since the last step, so the street's timers keep the wall clock's pace (a
    // long stall is clamped by the engine's maximum step).
    engine_.Step(float(std::chrono::duration<double>(now - lastFrame_).count()));
    lastFrame_ = now;
    ++result.frames;
}

bool WindowRunner::SaveFrame(const std::string& path, std::string& error) {
    if (!renderer_ || !window_) {
        error = "no window to take a screenshot from";
        return false;
    }
    renderer_->Redraw();
    renderer_->Render(engine_);
    if (!renderer_->ReadFrame().SavePng(path)) {
        error = "cannot write the screenshot \"" + path + "\"";
        return false;
    }
    Log::Info("screenshot at {:.3f} s of game time: {}", engine_.time.time, path);
    return true;
}

}  // namespace wm
