// ExecuteEvents: finds the node that handles a pointer event and calls its handlers; the event
// system uses it, and scripted play may too (e.g. to send a click to a node directly).
#pragma once

#include "engine/core/Node.h"

namespace wm {

class ExecuteEvents {
public:
    // Whether `node` has a live, enabled component implementing Handler.
    template <class Handler> static bool HasHandler(const Node* node) {
        if (!node || !node->activeInHierarchy()) return false;
        for (const auto& c : node->components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return true;
        return false;
    }

    // The first node from `node` up the parent chain with a Handler, or null.
    template <class Handler> static Node* GetEventHandler(Node* node) {
        for (Node* n = node; n; n = n->parent())
            if (HasHandler<Handler>(n)) return n;
        return nullptr;
    }

    // Calls fn(handler) for every live, enabled Handler on `node`; false when there was none.
    // Handlers may switch nodes off or add components while being called.
    template <class Handler, class Fn> static bool Execute(Node* node, Fn&& fn) {
        if (!node) return false;
        bool any = false;
        for (std::size_t i = 0; i < node->components().size(); ++i) {
            Component* c = node->components()[i].get();
            auto* h = dynamic_cast<Handler*>(c);
            if (!h || !c->IsActiveAndEnabled()) continue;
            any = true;
            fn(*h);
        }
        return any;
    }

    // Execute on the handling node up the chain from `node`; returns that node or null.
    template <class Handler, class Fn> static Node* ExecuteHierarchy(Node* node, Fn&& fn) {
        Node* target = GetEventHandler<Handler>(node);
        if (target) Execute<Handler>(target, fn);
        return target;
    }
};

}  // namespace wm
