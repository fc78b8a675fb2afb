// EasyAutoGridLoop: the slots, the drag with its wrap-around, and the glide after release.
#include "ui/EasyAutoGridLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "ui/EventTriggerListener.h"

namespace wm {

// Init builds three slots side by side, and the drag handlers and Update then only shift those
// slots and swap their pictures. loopImages stays sorted left to right, because WrapSlots rotates
// it after each jump; the position tests and Shown rely on that order. isDragging decides who
// moves the slots: while it is set Update does nothing, so it marks both a held finger and a
// carousel at rest. A copy takes only the picture list and the slot count.
EasyAutoGridLoop::EasyAutoGridLoop(const EasyAutoGridLoop& other)
    : Component(other), itemsLoop(other.itemsLoop), cacheCount(other.cacheCount) {}

// Does nothing once slots exist, so Start and an owner may both call it. cacheCount must be at
// least 3, and Drag and Update act only on exactly three slots.
void EasyAutoGridLoop::Init() {
    if (itemsLoop.size() < 3 || !loopImages.empty()) return;
    // Invisible but hit, so drags anywhere on it are taken.
    Image* back = node()->GetComponent<Image>();
    if (!back) back = node()->AddComponent<Image>();
    back->color = {0.0f, 0.0f, 0.0f, 1.0f / 255.0f};
    RectTransform* own = RectTransform::Of(node());
    // Read before Width() is used: slot spacing, wrap limits and the glide all derive from it.
    sizeDelta = own->rect().size();
    EventTriggerListener* listener = EventTriggerListener::Get(node());
    listener->onDragStart = [this](Node*, const PointerEventData& e) { DragStart(e.position); };
    listener->onDrag = [this](Node*, const PointerEventData& e) { Drag(e.position); };
    listener->onEndDrag = [this](Node*, const PointerEventData&) { DragEnd(); };
    const float w = Width();
    for (int i = 0; i < cacheCount; ++i) {
        Node* item = node()->AddChild("Item");
        RectTransform* r = RectTransform::Of(item);
        // Slots 0, 1 and 2 start at -w, 0 and w, so the middle one fills the object.
        r->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {float(i) * w - w, 0.0f}, sizeDelta);
        item->SetLocalScale(glm::vec3(1.0f));
        auto* slot = item->AddComponent<ItemLoop>();
        slot->ima = item->AddComponent<Image>();
        slot->btn = item->AddComponent<Button>();
        Ref<ItemLoop> held(slot);
        slot->btn->onClick.AddListener([held] {
            if (held) Log::Info("EasyAutoGridLoop: picture {} tapped", held->imageIndex);
        });
        loopImages.emplace_back(slot);
    }
    // With five pictures the slots open on 4, 0 and 1, so either drag direction has a neighbour
    // ready.
    const int last = int(itemsLoop.size()) - 1;
    Show(*loopImages[0], last);
    Show(*loopImages[1], 0);
    Show(*loopImages[2], 1);
}

int EasyAutoGridLoop::Shown() const { return loopImages.size() == 3 && loopImages[1] ? loopImages[1]->imageIndex : -1; }

// `picture` is not range checked; callers keep it within itemsLoop.
void EasyAutoGridLoop::Show(ItemLoop& slot, int picture) {
    slot.imageIndex = picture;
    if (slot.ima) slot.ima->sprite = itemsLoop[std::size_t(picture)];
}

float EasyAutoGridLoop::SlotX(int i) const { return RectTransform::Of(loopImages[i]->node())->anchoredPosition().x; }

void EasyAutoGridLoop::SetSlotX(int i, float x) {
    RectTransform* r = RectTransform::Of(loopImages[i]->node());
    r->SetAnchoredPosition({x, r->anchoredPosition().y});
}

glm::vec2 EasyAutoGridLoop::Local(glm::vec2 screenPoint) const {
    return RectTransform::Of(node())->ScreenPointToLocalPoint(screenPoint);
}

// Resetting curInputPos makes the first Drag measure from here; otherwise the slots would jump by
// the gap since the last drag.
void EasyAutoGridLoop::DragStart(glm::vec2 screenPoint) {
    isDragging = true;
    firstInputPos = curInputPos = Local(screenPoint);
}

void EasyAutoGridLoop::Drag(glm::vec2 screenPoint) {
    if (loopImages.size() != 3) return;
    const glm::vec2 p = Local(screenPoint);
    const float dx = p.x - curInputPos.x;
    curInputPos = p;
    if (dx != 0.0f) isLeft = dx < 0.0f;
    for (int i = 0; i < 3; ++i) SetSlotX(i, SlotX(i) + dx);
    WrapSlots();
}

// With w = 100, slots at -151, -51 and 49 become -51, 49 and 149: the left one moves behind the
// right one and takes the picture after it.
void EasyAutoGridLoop::WrapSlots() {
    const float w = Width();
    const int n = int(itemsLoop.size());
    if (SlotX(0) < -1.5f * w) {
        SetSlotX(0, SlotX(2) + w);
        Show(*loopImages[0], (loopImages[2]->imageIndex + 1) % n);
        std::rotate(loopImages.begin(), loopImages.begin() + 1, loopImages.end());
        curIndex = (curIndex + 1) % 3;
    }
    if (SlotX(2) > 1.5f * w) {
        SetSlotX(2, SlotX(0) - w);
        // Adding n - 1 steps back without going negative: picture 0 of 5 gives 4.
        Show(*loopImages[2], (loopImages[0]->imageIndex + n - 1) % n);
        std::rotate(loopImages.begin(), loopImages.begin() + 2, loopImages.end());
        curIndex = (curIndex + 2) % 3;
    }
}

void EasyAutoGridLoop::DragEnd() { isDragging = false; }

void EasyAutoGridLoop::Update(float dt) {
    if (isDragging || loopImages.size() != 3) return;
    const float w = Width(), step = kGlideSpeed * dt;
    // The right slot rests at w, so its side of w gives the direction for all three.
    const float move = SlotX(2) >= w ? -step : step;
    for (int i = 0; i < 3; ++i) SetSlotX(i, SlotX(i) + move);
    // Within one step counts as arrived, and snapping removes the remainder. With w = 300 and a
    // step of 4, a right slot at 310 goes to 306, then 302, then snaps to 300.
    if (std::abs(std::abs(SlotX(2)) - w) <= step) {
        for (int i = 0; i < 3; ++i) SetSlotX(i, float(i - 1) * w);
        isDragging = true;  // rests here until the next drag
    }
}

void EasyAutoGridLoop::OnCloned(const CloneMap& map) {
    for (auto& s : loopImages) map.Remap(s);
}

}  // namespace wm
