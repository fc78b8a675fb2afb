// EventTriggerListener: finding or adding the relay of an object.
#include "ui/EventTriggerListener.h"

#include "engine/core/Node.h"

namespace wm {

EventTriggerListener* EventTriggerListener::Get(Node* go) {
    if (!go) return nullptr;
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

}  // namespace wm
