// GroundRecord: the saved part of one plot of the street (GameData.SaveGround /
// GetGround).
#pragma once

#include <cstdint>

namespace wm {

// What a plot is, saved as its number under "groundKey<n>groundState".
enum GroundState : std::int32_t {
    GroundClosed = 0,   // not yet open
    GroundForSale = 1,  // on offer
    GroundOwned = 2,    // bought: a building may stand on it
};

struct GroundRecord {
    std::int32_t groundIndex = 0;    // position in the street, 0-based
    GroundState groundState = GroundClosed;
    std::int32_t buildingId = -1;    // HOUSE row of the building, -1 none
    std::int32_t uuid = -1;          // the building's serial number, -1 none
    std::int32_t buildingLevel = 0;  // reform level 0..9
    std::int32_t pro0 = 0;           // capacity upgrades 0..10
    std::int32_t pro1 = 0;           // consumption upgrades 0..10
    std::int32_t pro2 = 0;           // speed upgrades 0..10
};

}  // namespace wm
