// Delivery of host callbacks on the main thread.
#include "platform/HostMessageQueue.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "platform/HostReceiver.h"

namespace wm {

namespace {
// Carries host callbacks from whichever thread sends them to receivers on the main thread. Send
// appends under the mutex, and BeforeUpdate, called by the engine that Awake joined, takes the
// whole batch and looks up each receiver by object name. The queue found last is cached together
// with its engine, so a different engine gets its own.
Engine* cachedEngine = nullptr;
Ref<HostMessageQueue> cached;  // null once its engine is gone, even at a reused address
}  // namespace

HostMessageQueue* HostMessageQueue::Existing() {
    if (!Engine::Exists() || cachedEngine != &Engine::Get()) return nullptr;
    return cached.Get();
}

HostMessageQueue* HostMessageQueue::Get() {
    if (!Engine::Exists()) {
        Log::Error("Host: no engine is running; callbacks cannot be delivered");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    if (cachedEngine == &engine && cached) return cached.Get();
    Node& root = engine.persistentScene().root();
    // An existing node and component are reused, so a lost cache does not lead to a second queue.
    Node* node = root.FindChild("[Host]");
    if (!node) node = root.AddChild("[Host]");
    auto* queue = node->GetComponent<HostMessageQueue>();
    if (!queue) queue = node->AddComponent<HostMessageQueue>();
    cachedEngine = &engine;
    cached.Reset(queue);
    return queue;
}

void HostMessageQueue::Awake() {
    engine_ = &Engine::Get();
    engine_->AddSystem(this);
}

void HostMessageQueue::OnDestroy() {
    if (engine_) engine_->RemoveSystem(this);
    engine_ = nullptr;
}

void HostMessageQueue::Send(const std::string& object, const std::string& method, const std::string& arg) {
    std::lock_guard lock(mutex_);
    queue_.push_back({object, method, arg});
}

void HostMessageQueue::Register(const std::string& object, HostReceiver* receiver) {
    // The last receiver registered under a name replaces the earlier one. The map has no lock, so
    // registering belongs on the main thread, where Deliver reads it.
    if (receiver) receivers_[object] = receiver;
}

void HostMessageQueue::Unregister(const std::string& object, HostReceiver* receiver) {
    auto it = receivers_.find(object);
    // The pointer is compared so that an old object going away late cannot remove the newer one
    // registered under its name.
    if (it != receivers_.end() && it->second == receiver) receivers_.erase(it);
}

void HostMessageQueue::BeforeUpdate(Engine&) {
    std::vector<Message> batch;
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short. Handlers run without it, so they may call Send without a
        // deadlock.
        batch.swap(queue_);
    }
    for (const Message& m : batch) Deliver(m);
}

std::size_t HostMessageQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void HostMessageQueue::Deliver(const Message& m) {
    // Looked up for each message, so a receiver unregistered by an earlier message in the batch is
    // no longer called.
    auto it = receivers_.find(m.object);
    if (it == receivers_.end()) {
        Log::Warning("Host: no object \"{}\" takes callback {}; dropped", m.object, m.method);
        return;
    }
    if (!it->second->OnHostMessage(m.method, m.arg))
        Log::Warning("Host: \"{}\" has no callback {}; dropped", m.object, m.method);
}

}  // namespace wm
