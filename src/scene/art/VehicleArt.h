// VehicleArt: the money van, the black car and the bus that brings the car people; each drives
// toward +z and is about as long as a plot is wide.
#pragma once

#include "engine/render/Mesh.h"

namespace wm::art {

class VehicleArt {
public:
    static Mesh MoneyCar();
    static Mesh BlackCar();
    static Mesh PeopleBus();
};

}  // namespace wm::art
