// VehicleRig: puts the four turning wheels under a vehicle's body (the cars and the bus).
#pragma once

namespace wm {

class Node;

struct VehicleRig {
    // `kind` is an art::VehicleArt::Kind: 0 the money van, 1 the black car, 2 the bus.
    static void AddWheels(Node* vehicle, int kind);
};

}  // namespace wm
