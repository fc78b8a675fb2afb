// EventTriggerListener: hands the pointer events of its object to delegate fields, so a component can hook
// the taps and drags of another object without implementing the handler interfaces. Each delegate is told
// the object and the event; an unset delegate is skipped.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace wm {

class EventTriggerListener : public Component,
                             public IPointerClickHandler,
                             public IPointerDownHandler,
                             public IPointerEnterHandler,
                             public IPointerExitHandler,
                             public IPointerUpHandler,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
    WM_COMPONENT(EventTriggerListener)
public:
    using VoidDelegate = std::function<void(Node* go, const PointerEventData& eventData)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    // Selection events: the engine's event system has no keyboard selection, so these two stay silent; they
    // are here for components written against the full set.
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;
    VoidDelegate onDragStart;
    VoidDelegate onDrag;
    VoidDelegate onEndDrag;

    EventTriggerListener() = default;
    // A copy relays nothing until its owner hooks it again (delegates capture their owner).
    EventTriggerListener(const EventTriggerListener& other) : Component(other) {}

    // The relay of `go`, added when it has none. Null for a null object.
    static EventTriggerListener* Get(Node* go);

    void OnPointerClick(PointerEventData& e) override { Relay(onClick, e); }
    void OnPointerDown(PointerEventData& e) override { Relay(onDown, e); }
    void OnPointerEnter(PointerEventData& e) override { Relay(onEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Relay(onExit, e); }
    void OnPointerUp(PointerEventData& e) override { Relay(onUp, e); }
    void OnBeginDrag(PointerEventData& e) override { Relay(onDragStart, e); }
    void OnDrag(PointerEventData& e) override { Relay(onDrag, e); }
    void OnEndDrag(PointerEventData& e) override { Relay(onEndDrag, e); }

private:
    void Relay(const VoidDelegate& to, const PointerEventData& e) {
        if (to) to(node(), e);
    }
};

}  // namespace wm
