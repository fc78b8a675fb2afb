// GroundItem: state views of a plot.
#include "street/GroundItem.h"

namespace wm {

void GroundItem::OnCloned(const CloneMap& map) {
    for (auto& view : other) map.Remap(view);
    map.Remap(buildingObj);
}

void GroundItem::SetState(std::int32_t state) {
    for (auto& view : other)
        if (view) view->SetActive(false);
    if (!buildingObj && state >= 0 && state < kStateViews && other[state]) other[state]->SetActive(true);
    groundState = state;
}

}  // namespace wm
