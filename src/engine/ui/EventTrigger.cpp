// EventTrigger: lookup and the per-type listener lists.
#include "engine/ui/EventTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace wm {

// Finds or adds a node's trigger and hands out its listener lists, one per event type, which both
// AddListener and the relayed pointer events reach through On.
EventTrigger* EventTrigger::Get(Node* node) {
    if (!node) {
        Log::Error("EventTrigger::Get: no node given");
        return nullptr;
    }
    if (auto* t = node->GetComponent<EventTrigger>()) return t;
    return node->AddComponent<EventTrigger>();
}

EventTrigger::Event& EventTrigger::On(EventTriggerType type) {
    auto i = std::size_t(type);
    // Catches Count and out-of-range casts; negatives become huge as size_t.
    if (i >= events_.size()) {
        Log::Error("EventTrigger '{}': no event type {}", node() ? node()->Path() : std::string("?"), int(i));
        static Event unused;  // listeners added here never run
        return unused;
    }
    return events_[i];
}

}  // namespace wm
