// BuildingUIController: its references in a cloned copy, the seats' layout and the offer badge.
#include "street/BuildingUIController.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

// The defaulted copy constructor copies these references as they are, so each is passed through
// the clone map here; a reference field added to the class needs its own line.
void BuildingUIController::OnCloned(const CloneMap& map) {
    map.Remap(levelUp);
    map.Remap(level);
    map.Remap(click);
    for (auto& m : canLevelUp) map.Remap(m);
    for (auto& s : peoplesBg) map.Remap(s);
    for (auto& p : peoples) map.Remap(p);
    map.Remap(peoplesGrid);
    map.Remap(lockIma);
    map.Remap(backLevel);
    map.Remap(sale);
    map.Remap(saleObj);
}

}  // namespace wm

namespace wm {

glm::vec3 BuildingUIController::SeatPosition(int index, int count) {
    // A count below 1 is treated as one seat, which also keeps the clamp's upper bound from going
    // negative.
    count = std::max(count, 1);
    index = std::clamp(index, 0, count - 1);
    const int row = index / kSeatsPerRow, column = index % kSeatsPerRow;
    // The last row may be short and is centred by its own length: seat 8 of 10 is column 1 of 3 in
    // row 1, so x is 0 and y is -14.
    const int inRow = std::min(kSeatsPerRow, count - row * kSeatsPerRow);
    const float x = (float(column) - float(inRow - 1) / 2.0f) * kSeatStep;
    return {x, -float(row) * kSeatStep, 0.0f};
}

void BuildingUIController::LateUpdate(float) {
    Button* badge = click.Get();
    const Node* offer = saleObj.Get();
    if (!badge || !offer) return;
    const bool shown = offer->activeSelf();
    if (badge->node()->activeSelf() != shown) badge->node()->SetActive(shown);
}

}  // namespace wm
