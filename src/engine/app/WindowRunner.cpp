// WindowRunner: start-up, frame pacing, pause idling and the scripted screenshot.
#include "engine/app/WindowRunner.h"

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
    auto start = Clock::now();
    WindowRunResult result;
    pictures_.reset();
    window_ = Window::Open(settings.window, result.error);
    if (!window_) {
        result.exitCode = 1;
        return result;
    }
    renderer_ = Renderer::Create(engine_, result.error);
    if (!renderer_) {
        result.exitCode = 1;
        return result;
    }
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
    while (!engine_.quitRequested()) {
        bool more = Frame(settings, result);
        if (result.frames == 1 && result.secondsToFirstFrame == 0.0) result.secondsToFirstFrame = Since(start);
        if (!more) break;
    }
    engine_.Quit();
    return result;
}

bool WindowRunner::Frame(const WindowRunSettings& settings, WindowRunResult& result) {
    auto frameStart = Clock::now();
    window_->PumpEvents(engine_, Input::Get());
    if (window_->closed()) return false;
    bool scripted = !settings.screenshotPath.empty();
    if (engine_.paused() && !scripted) {
        // In the background the game does nothing; wake up now and then for the restore event.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lastFrame_ = Clock::now();
        return true;
    }
    float dt = scripted || result.frames == 0 ? engine_.time.fixedStep()
                                              : float(std::chrono::duration<double>(frameStart - lastFrame_).count());
    lastFrame_ = frameStart;
    engine_.Step(dt);
    ++result.frames;
    if (scripted && engine_.time.time + 1e-6 >= settings.screenshotAt) {
        bool saved = renderer_->ReadFrame().SavePng(settings.screenshotPath);
        Log::Info("screenshot at {:.3f} s of game time: {}", engine_.time.time, settings.screenshotPath);
        if (!saved) result.exitCode = 1;
        return false;
    }
    window_->Swap();
    if (settings.frameCap > 0 && !scripted) {
        auto budget = std::chrono::duration<double>(1.0 / settings.frameCap);
        auto spent = Clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    return true;
}

}  // namespace wm
