// EasyAutoGridLoop: an endless horizontal picture carousel from three reusable slots. Dragging moves the
// slots with the finger; a slot pushed a slot and a half past either side jumps to the other end with the
// next picture; on release the slots glide to the nearest resting place.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "ui/ItemLoop.h"

namespace wm {

class EasyAutoGridLoop : public Component {
    WM_COMPONENT(EasyAutoGridLoop)
public:
    std::vector<std::string> itemsLoop;     // the pictures (sprite paths), at least 3
    std::vector<Ref<ItemLoop>> loopImages;  // the slots, left to right
    glm::vec2 sizeDelta{0.0f};              // the object's size; one slot is as wide
    int cacheCount = 3;
    glm::vec2 firstInputPos{0.0f};
    glm::vec2 curInputPos{0.0f};  // pointer, in the object's own coordinates
    bool isDragging = false;
    bool isLeft = false;  // the last drag step went left
    int curIndex = 0;     // slot shifts, modulo 3

    // Glide speed after release, canvas units a second.
    static constexpr float kGlideSpeed = 200.0f;

    EasyAutoGridLoop() = default;
    EasyAutoGridLoop(const EasyAutoGridLoop& other);

    // Builds the slots and hooks the drags; nothing with fewer than three pictures.
    void Init();
    // The picture index the middle slot shows.
    int Shown() const;

    void Start() override { Init(); }
    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override;

    // The drag steps, pointer in screen pixels.
    void DragStart(glm::vec2 screenPoint);
    void Drag(glm::vec2 screenPoint);
    void DragEnd();

private:
    float Width() const { return sizeDelta.x; }
    float SlotX(int i) const;
    void SetSlotX(int i, float x);
    void Show(ItemLoop& slot, int picture);
    void WrapSlots();
    glm::vec2 Local(glm::vec2 screenPoint) const;
};

}  // namespace wm
