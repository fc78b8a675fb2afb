// EventSystem: per-pointer press, drag, release and hover processing over the UI ray cast.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace wm {

namespace {

// Drives UI handlers from the frame's touches and mouse movement. BeforeUpdate advances the input,
// then takes each touch through cast, press, hover, drag and release in that order, working on a
// Pointer kept by finger id between frames. Mouse movement without a press goes through
// ProcessHover on pointer 0. Casts rebuild the draw list first, and hits_ and chain_ are scratch
// buffers shared by all pointers. Enabled systems register in one static list, from which
// current() picks the running engine's; the others skip their pass.
std::vector<Ref<EventSystem>>& Live() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

template <class Handler, class Fn>
void Send(const Ref<Node>& node, Fn&& fn) {
    ExecuteEvents::Execute<Handler>(node.Get(), fn);
}

bool Holds(const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::any_of(nodes.begin(), nodes.end(), [node](const Ref<Node>& r) { return r.Get() == node; });
}

}  // namespace

EventSystem::EventSystem() {
    hits_.reserve(16);
    pointers_.reserve(4);
    chain_.reserve(16);
}

// Searches from the newest registration back, so of two systems enabled in one engine the later
// one wins. With no engine, callers still get a reference, to an instance that belongs to no node
// and receives no frames.
EventSystem& EventSystem::current() {
    if (!Engine::Exists()) {
        Log::Error("EventSystem::current(): no engine is running");
        static EventSystem detached;
        return detached;
    }
    Engine& engine = Engine::Get();
    auto& live = Live();
    for (auto it = live.rbegin(); it != live.rend(); ++it)
        if (EventSystem* s = it->Get(); s && s->engine_ == &engine) return *s;
    Input::Get();
    return *Input::SystemNode(engine)->AddComponent<EventSystem>();
}

void EventSystem::OnEnable() {
    engine_ = &Engine::Get();
    engine_->AddSystem(this);
    Live().emplace_back(this);
}

// Uses the engine remembered by OnEnable, so the system leaves the one it joined. Refs whose
// system is gone are swept out on the way.
void EventSystem::OnDisable() {
    if (engine_) engine_->RemoveSystem(this);
    std::erase_if(Live(), [this](const Ref<EventSystem>& s) { return !s || s.Get() == this; });
    engine_ = nullptr;
}

// --- ray casts

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) {
    drawList_.Build();
    drawList_.Raycast(screenPoint, results);
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject() {
    if (!Input::mousePresent()) return false;
    std::int64_t frame = engine_ ? engine_->time.frameCount : -1;
    glm::vec2 position = Input::mousePosition();
    // The position is part of the key, so a pointer that moved within the frame is cast again.
    if (frame == overFrame_ && position == overPosition_) return over_;
    RaycastAll(position, hits_);
    over_ = !hits_.empty();
    overFrame_ = frame;
    overPosition_ = position;
    return over_;
}

// Reads the pointer's last cast instead of casting anew; an id not seen in the latest pass gives
// false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId && p.seen) return p.data.pointerCurrentRaycast.isValid();
    return false;
}

// --- the frame's pointer pass

void EventSystem::BeforeUpdate(Engine& engine) {
    if (&current() != this) return;  // a second event system stays quiet
    Input& input = Input::Get();
    input.Advance(engine.time.frameCount);
    for (Pointer& p : pointers_) p.seen = false;
    for (const Touch& t : input.touches()) ProcessTouch(t);
    if (input.hoverMoved()) ProcessHover(Input::mousePosition());
    // A lifted finger was seen this frame, so it stays for queries until the next pass drops it. A
    // resting mouse is kept while it hovers something, since its exits are still owed.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen && p.hovered.empty() && !p.data.pointerPress; });
}

// The reference holds only until another new id is added, as pointers_ may then move its elements.
// Each touch is finished before the next is looked up.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    pointers_.emplace_back();
    pointers_.back().id = id;
    return pointers_.back();
}

Node* EventSystem::CastAt(Pointer& p, glm::vec2 position) {
    RaycastAll(position, hits_);
    p.data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    return p.data.pointerCurrentRaycast.node.Get();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    Pointer& p = PointerFor(touch.fingerId);
    p.seen = true;
    PointerEventData& d = p.data;
    d.pointerId = touch.fingerId;
    // No travel on the first frame, so Drag returns early right after a press.
    d.delta = touch.phase == TouchPhase::Began ? glm::vec2(0.0f) : touch.deltaPosition;
    d.position = touch.position;
    Node* over = CastAt(p, touch.position);
    if (touch.phase == TouchPhase::Began) Press(p);
    // After Press this finds the hover already up to date. On the last frame it is skipped,
    // because Release empties the hover.
    if (touch.phase != TouchPhase::Ended) UpdateHover(p, over);
    Drag(p);  // also on release: a move may arrive with it, and must count as travel
    if (touch.phase == TouchPhase::Ended) Release(p);
}

void EventSystem::ProcessHover(glm::vec2 position) {
    for (const Touch& t : Input::Get().touches())
        if (t.fingerId == 0) return;  // the mouse is pressed: its touch pass did the hover
    Pointer& p = PointerFor(0);
    p.seen = true;
    p.data.position = position;
    UpdateHover(p, CastAt(p, position));
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    d.eligibleForClick = true;
    d.dragging = false;
    // Set again for each press, before the handlers below get their chance to clear it.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    Node* over = d.pointerCurrentRaycast.node.Get();
    d.rawPointerPress.Reset(over);
    UpdateHover(p, over);
    Node* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // A component with only a click handler still needs a pressed node, which Release compares
    // before it sends the click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    d.pointerPress.Reset(pressed);
    d.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    Send<IInitializePotentialDragHandler>(d.pointerDrag,
                                          [&d](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// Compares squares, which saves the root: with a limit of 10, travel (6, 8) gives 100 and starts a
// drag, while (6, 7) gives 85 and does not.
bool EventSystem::ReachedThreshold(const PointerEventData& d) const {
    if (!d.useDragThreshold) return true;
    glm::vec2 travel = d.position - d.pressPosition;
    float limit = float(pixelDragThreshold);
    return travel.x * travel.x + travel.y * travel.y >= limit * limit;
}

void EventSystem::Drag(Pointer& p) {
    PointerEventData& d = p.data;
    Node* drag = d.pointerDrag.Get();
    // A pointer held still sends no drag events, even in the middle of a drag.
    if (!drag || d.delta == glm::vec2(0.0f)) return;
    if (!d.dragging && ReachedThreshold(d)) {
        Send<IBeginDragHandler>(d.pointerDrag, [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        d.eligibleForClick = false;
    }
    if (!d.dragging) return;
    if (Node* pressed = d.pointerPress.Get(); pressed && pressed != drag) {
        // The drag belongs to a parent (a scroll view): the pressed child lets go now.
        Send<IPointerUpHandler>(d.pointerPress, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // With the press cleared, Release sends neither a second PointerUp nor a click.
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
    }
    Send<IDragHandler>(d.pointerDrag, [&d](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(Pointer& p) {
    PointerEventData& d = p.data;
    Node* over = d.pointerCurrentRaycast.node.Get();
    if (d.dragging) Send<IEndDragHandler>(d.pointerDrag, [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
    Node* pressed = d.pointerPress.Get();
    Send<IPointerUpHandler>(d.pointerPress, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Compares handler nodes, not the elements hit, so pressing a button's label and releasing on
    // its background still clicks. The lookup runs after PointerUp, so a node switched off by that
    // handler gets no click.
    if (d.eligibleForClick && pressed && pressed == ExecuteEvents::GetEventHandler<IPointerClickHandler>(over))
        Send<IPointerClickHandler>(d.pointerPress, [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    UpdateHover(p, nullptr);
}

void EventSystem::UpdateHover(Pointer& p, Node* target) {
    // pointerEnter also reads null once its node is destroyed. Ancestors left in hovered are then
    // still owed their exits, so a null target returns early only when hovered is empty.
    if (p.data.pointerEnter.Get() == target && (target || p.hovered.empty())) return;
    chain_.clear();
    for (Node* n = target; n; n = n->parent()) chain_.emplace_back(n);
    PointerEventData& d = p.data;
    // Going from A to its sibling B under panel P, hovered is A, P and the new chain B, P: A
    // exits, then B enters, and P hears nothing.
    for (const Ref<Node>& old : p.hovered)
        if (old && !Holds(chain_, old.Get()))
            Send<IPointerExitHandler>(old, [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (const Ref<Node>& now : chain_)
        if (!Holds(p.hovered, now.Get()))
            Send<IPointerEnterHandler>(now, [&d](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
    p.hovered.assign(chain_.begin(), chain_.end());
    d.pointerEnter.Reset(target);
}

}  // namespace wm
