// The frame loop, scene switching and system dispatch.
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace wm {
namespace {
// Runs the game one frame per Step call, passing systems, the persistent scene and the active
// scene through fixed stages. LoadScene only records a name and LoadSceneAsync only queues a
// scene; Step acts on both late in the frame, after updates and destroys, so neither replaces a
// scene whose components are still being updated. This pointer holds the engine that Get returns.
Engine* current = nullptr;
}

// Remembers the engine that was current and puts it back on destruction, so nested engines must be
// destroyed in reverse order.
Engine::Engine() : persistent_(std::make_unique<Scene>("Persistent")), previous_(current) {
    current = this;
    clock.Set(clock.NowSeconds());
}

Engine::~Engine() {
    // Scenes go while this engine is still current, so their teardown code can call Get.
    active_.reset();
    loads_.clear();
    persistent_.reset();
    current = previous_;
}

Engine& Engine::Get() {
    if (!current) {
        Log::Error("Engine::Get() called with no engine running");
        std::abort();
    }
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) {
    if (!builders_.count(name)) {
        Log::Error("LoadScene: no scene named '{}'", name);
        return;
    }
    // A second call in the same frame overwrites the first; only the last name is switched to.
    switchTo_ = name;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto status = std::make_shared<SceneLoad>();
    status->name = name;
    if (!builders_.count(name)) {
        Log::Error("LoadSceneAsync: no scene named '{}'", name);
        // Nothing was queued, so ProgressLoads never advances this status.
        return status;
    }
    auto scene = std::make_unique<Scene>(name);
    scene->root().SetActive(false);  // nothing wakes until it is switched in
    loads_.push_back({status, std::move(scene), false});
    return status;
}

Scene& Engine::SetActiveScene(std::unique_ptr<Scene> scene) {
    active_.reset();  // the old scene's OnDisable and OnDestroy run here
    active_ = std::move(scene);
    active_->root().SetActive(true);
    return *active_;
}

void Engine::Destroy(Node* node) {
    if (node && node->scene()) node->scene()->Destroy(node);
}

void Engine::Destroy(Component* component) {
    if (component && component->node() && component->node()->scene())
        component->node()->scene()->Destroy(component);
}

void Engine::AddSystem(EngineSystem* system) {
    if (!system || std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    const SystemSlot slot = system->slot();
    // Stops at the first larger slot, so systems sharing a slot run in the order they were added.
    auto after = std::find_if(systems_.begin(), systems_.end(), [slot](EngineSystem* s) { return s->slot() > slot; });
    systems_.insert(after, system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    std::erase(systems_, system);
    // A system removed mid-frame gets no further calls this frame.
    std::replace(dispatch_.begin(), dispatch_.end(), system, static_cast<EngineSystem*>(nullptr));
}

template <class Fn>
void Engine::ForSystems(Fn&& fn) {
    // Systems may register or unregister while being called: iterate a copy kept in a member,
    // so no frame allocates once the list has settled.
    dispatch_.assign(systems_.begin(), systems_.end());
    // An index survives a nested pass refilling dispatch_, as when a system calls Pause; an
    // iterator could dangle.
    for (std::size_t i = 0; i < dispatch_.size(); ++i)
        if (EngineSystem* s = dispatch_[i]) fn(*s);
}

template <class Fn>
void Engine::ForScenes(Fn&& fn) {
    fn(*persistent_);
    if (active_) fn(*active_);
}

void Engine::ProgressLoads() {
    for (auto it = loads_.begin(); it != loads_.end();) {
        PendingLoad& load = *it;
        if (!load.built) {
            // One builder pass per frame until it returns true, which spreads a long build over
            // many frames.
            load.built = builders_[load.status->name](*load.scene);
            // Each unfinished pass adds 0.05 up to 0.85, reached from 0 after 17 passes, so 0.9
            // shows only once the scene is built.
            load.status->progress = load.built ? 0.9f : std::min(0.85f, load.status->progress + 0.05f);
        }
        if (load.built && load.status->allowSceneActivation) {
            auto status = load.status;
            SetActiveScene(std::move(load.scene));
            status->progress = 1.0f;
            status->isDone = true;
            it = loads_.erase(it);
            continue;
        }
        ++it;
    }
}

void Engine::Step(float rawSeconds) {
    time.Advance(rawSeconds);
    if (clockFollowsFrames) clock.Advance(time.unscaledDeltaTime);
    ForSystems([this](EngineSystem& s) { s.BeforeUpdate(*this); });
    ForScenes([](Scene& s) { s.RunStarts(); });
    // Read once after BeforeUpdate and the starts, so Update and LateUpdate share one step even if
    // the time scale changes between them.
    float dt = time.deltaTime;
    ForScenes([dt](Scene& s) { s.Update(dt); });
    ForSystems([this](EngineSystem& s) { s.AfterUpdate(*this); });
    ForScenes([dt](Scene& s) { s.LateUpdate(dt); });
    ForScenes([](Scene& s) { s.FlushDestroys(); });
    if (!switchTo_.empty()) {
        // Cleared before building, so a LoadScene made by the builder or the waking scene is kept
        // for the next frame.
        std::string name = std::exchange(switchTo_, {});
        auto scene = std::make_unique<Scene>(name);
        scene->root().SetActive(false);
        // A synchronous switch builds the whole scene now, however many passes it wants.
        for (int pass = 0; pass < 1000 && !builders_[name](*scene); ++pass) {}
        // After 1000 unfinished passes the scene goes in as it stands.
        SetActiveScene(std::move(scene));
    }
    ProgressLoads();
    // Systems already see a scene switched in above, though its RunStarts and Update wait for the
    // next Step.
    ForSystems([this](EngineSystem& s) { s.EndOfFrame(*this); });
    ForSystems([this](EngineSystem& s) { s.Render(*this); });
}

void Engine::Pause(bool paused) {
    if (paused_ == paused) return;
    // Set before the broadcast, so a handler repeating the same call returns at once.
    paused_ = paused;
    ForScenes([paused](Scene& s) { s.BroadcastPause(paused); });
    ForSystems([this, paused](EngineSystem& s) { s.OnPause(*this, paused); });
}

void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    ForScenes([](Scene& s) { s.BroadcastQuit(); });
    ForSystems([this](EngineSystem& s) { s.OnQuit(*this); });
}

}  // namespace wm
