// EventTrigger: relays the pointer events of its node to listeners, for components that want
// taps and drags without implementing the handler interfaces (carousels, knobs, map panning).
// Like any drag handler it takes drags that start on its node or below it.
#pragma once

#include <array>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace wm {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Count };

class EventTrigger : public UIBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    WM_COMPONENT(EventTrigger)
public:
    using Event = UIEvent<const PointerEventData&>;

    EventTrigger() = default;

    // The node's trigger, added when it has none. Null for a null node.
    static EventTrigger* Get(Node* node);

    Event& On(EventTriggerType type);
    int AddListener(EventTriggerType type, Event::Listener listener) { return On(type).AddListener(std::move(listener)); }

    void OnPointerEnter(PointerEventData& e) override { Relay(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Relay(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Relay(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Relay(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Relay(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Relay(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Relay(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Relay(EventTriggerType::EndDrag, e); }

private:
    void Relay(EventTriggerType type, const PointerEventData& e) { On(type).Invoke(e); }
    std::array<Event, std::size_t(EventTriggerType::Count)> events_;
};

}  // namespace wm
