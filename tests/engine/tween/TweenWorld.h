// Small fixtures for the tween tests: an engine with one scene and a box node, stepped at 1/60 s,
// and a log capture for the errors that bad input must produce.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace wm::test {

struct TweenWorld {
    Engine engine;
    Scene& scene;
    Node* box;

    // The manager exists before the first frame, as it would in the game once anything tweened.
    TweenWorld() : scene(engine.SetActiveScene(std::make_unique<Scene>("Test"))), box(scene.CreateNode("box")) {
        TweenManager::Get();
    }

    TweenManager& tweens() { return TweenManager::Get(); }
    std::int64_t frame() const { return engine.time.frameCount; }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.StepFixed();
    }
    // Steps until frame `target` has run.
    void StepTo(std::int64_t target) { Steps(int(target - frame())); }
};

// Runs code from inside the frame loop: in Start, or in Update of a chosen frame.
class FrameProbe : public Component {
    WM_COMPONENT(FrameProbe)

public:
    std::function<void()> onStart;
    std::function<void(std::int64_t frame)> onUpdate;
    void Start() override {
        if (onStart) onStart();
    }
    void Update(float) override {
        if (onUpdate) onUpdate(Engine::Get().time.frameCount);
    }
};

// Collects error messages while alive.
struct LogCapture {
    std::vector<std::string> errors;
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) errors.emplace_back(message);
        });
        Log::SetQuiet(true);
    }
    ~LogCapture() {
        Log::SetSink(nullptr);
        Log::SetQuiet(false);
    }
};

}  // namespace wm::test
