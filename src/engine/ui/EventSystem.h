// EventSystem: turns the frame's pointer input into UI events. Each frame, before any Update, it
// ray casts every pointer over the UI and sends enter/exit, down, up, click and drag events to
// the handlers up the parent chain of the element hit, as Unity's event system does.
//
// Per pointer:
//   press    PointerEnter/Exit as the hovered element changes; PointerDown to the first handler
//            up the chain (that node, or else the first click handler, becomes pointerPress);
//            InitializePotentialDrag to the first drag handler up the chain (pointerDrag).
//   move     once the pointer is pixelDragThreshold pixels from the press (at once when a handler
//            cleared useDragThreshold): BeginDrag, then Drag on every move. If the drag handler is
//            not the pressed node (a ScrollRect above a button), the pressed node gets PointerUp
//            right then and no click.
//   release  EndDrag (when dragging), PointerUp, then PointerClick when released over the node
//            that took the press and no drag began; then exits, since a lifted finger hovers nothing.
// A mouse moving without a press sends enter/exit only.
//
// Reaching it: EventSystem::current() returns the event system of the running engine, created on
// first use next to Input on the persistent "EventSystem" node. Building a UI does not create it;
// the game (or a test) calls current() once at start-up.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIDrawList.h"

namespace wm {

struct Touch;

class EventSystem : public Component, public EngineSystem {
    WM_COMPONENT(EventSystem)
public:
    SystemSlot slot() const override { return SystemSlot::UiEvents; }
    EventSystem();

    static EventSystem& current();

    // Screen pixels a press must travel before it becomes a drag; usually 10.
    int pixelDragThreshold = 10;

    // True when the primary pointer (Input::mousePosition) is over a ray-cast target. Cast at the
    // first call of a frame and kept for the rest of it; false before any pointer was seen.
    bool IsPointerOverGameObject();
    // The same for one pointer that is down (or lifted this frame).
    bool IsPointerOverGameObject(int pointerId) const;

    // Every ray-cast target under a screen point (pixels, bottom-left origin), topmost first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results);

    void OnEnable() override;
    void OnDisable() override;
    void BeforeUpdate(Engine& engine) override;

private:
    struct Pointer {
        int id = 0;
        bool seen = false;  // refreshed this frame
        PointerEventData data;
        std::vector<Ref<Node>> hovered;  // deepest first
    };

    Pointer& PointerFor(int id);
    void ProcessTouch(const Touch& touch);
    void ProcessHover(glm::vec2 position);
    Node* CastAt(Pointer& p, glm::vec2 position);
    void Press(Pointer& p);
    void Release(Pointer& p);
    void Drag(Pointer& p);
    void UpdateHover(Pointer& p, Node* target);
    bool ReachedThreshold(const PointerEventData& d) const;

    Engine* engine_ = nullptr;
    UIDrawList drawList_;
    std::vector<RaycastResult> hits_;
    std::vector<Pointer> pointers_;
    std::vector<Ref<Node>> chain_;
    std::int64_t overFrame_ = -1;
    glm::vec2 overPosition_{0.0f};
    bool over_ = false;
};

}  // namespace wm
