// UIGiveDiamond: the diamond store: packs bought through the host's store.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "ui/UIBase.h"

namespace wm {

class UIGiveDiamond : public UIBase {
    WM_COMPONENT(UIGiveDiamond)
public:
    Ref<Node> grid;
    std::int32_t buyNumber = 0;  // bought since the screen opened

    // The grant of a bought diamond pack, IAP row `index` (not the time package): its Reward in
    // diamonds, counted for the closing notice, with the "IAP" and "BuySuccess_<n>" events.
    virtual void BuySuccess(std::int32_t index);
    void OnCloned(const CloneMap& map) override { map.Remap(grid); }
};

}  // namespace wm
