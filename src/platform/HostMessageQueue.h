// HostMessageQueue: callbacks from the host to named scene objects, queued from any thread and
// delivered on the main thread at the start of the next frame, before any Update.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace wm {

class HostReceiver;

// Lives on the node "[Host]" of the engine's persistent scene, so it goes with its engine.
class HostMessageQueue final : public Component, public EngineSystem {
    WM_COMPONENT(HostMessageQueue)
public:
    SystemSlot slot() const override { return SystemSlot::HostMessages; }
    // The queue of the running engine, created on first use; null (logged) without an engine.
    static HostMessageQueue* Get();
    // The same without creating one: what a receiver going away uses, so a teardown never builds
    // a queue in a scene that is being destroyed.
    static HostMessageQueue* Existing();

    HostMessageQueue() = default;
    // A copy shares nothing: messages and receivers belong to the original.
    HostMessageQueue(const HostMessageQueue& other) : Component(other), EngineSystem() {}
    void Awake() override;
    void OnDestroy() override;

    // What a host calls: object name, method name, at most one text. Safe from any thread.
    void Send(const std::string& object, const std::string& method, const std::string& arg = {});
    // Receivers register under the name the host addresses them by ("IOS", the HostCall object).
    void Register(const std::string& object, HostReceiver* receiver);
    void Unregister(const std::string& object, HostReceiver* receiver);

    // Delivers what was sent before this frame; a message sent while delivering waits a frame.
    void BeforeUpdate(Engine& engine) override;
    std::size_t pending() const;

private:
    struct Message {
        std::string object, method, arg;
    };
    void Deliver(const Message& m);

    Engine* engine_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Message> queue_;
    std::map<std::string, HostReceiver*> receivers_;
};

}  // namespace wm
