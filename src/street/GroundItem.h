// GroundItem: one plot of the street: its saved state (opening, building, levels) and its views.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class GroundItem : public Component {
    WM_COMPONENT(GroundItem)
public:
    static constexpr int kStateViews = 4;

    // --- saved part (GameData.SaveGround / GetGround, per plot index)
    std::int32_t groundIndex = 0;     // position in the street, 0-based
    std::int32_t groundState = 0;     // 0 not yet open, 1 for sale, 2 owned
    std::int32_t buildingId = -1;     // HOUSE row of the building, -1 none
    std::int32_t uuid = -1;           // the building's serial number, -1 none
    std::int32_t buildingLevel = 0;   // reform level 0..9
    std::int32_t pro0 = 0;            // capacity upgrades 0..10
    std::int32_t pro1 = 0;            // consumption upgrades 0..10
    std::int32_t pro2 = 0;            // speed upgrades 0..10

    // --- views, set on the plot template
    // [0] unopened plot, [1] plot for sale, [2] empty owned plot, [3] plot locked by level.
    std::array<Ref<Node>, kStateViews> other{};
    Ref<Node> buildingObj;            // the building model instance; empty without a building

    GroundItem() = default;
    GroundItem(const GroundItem&) = default;
    void OnCloned(const CloneMap& map) override;

    // Shows the view of `state` (none while a building stands) and records the state.
    void SetState(std::int32_t state);
};

}  // namespace wm
