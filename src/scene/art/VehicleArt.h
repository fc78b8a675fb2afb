// VehicleArt: the money van, the black car and the bus that brings the car people; each drives
// toward +z and is about as long as a plot is wide. The wheels are a mesh of their own, so they
// can turn as the vehicle drives; the bodies carry the footprint their shadow is sized from.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace wm::art {

class VehicleArt {
public:
    enum Kind { kMoney = 0, kBlack = 1, kBus = 2 };
    static constexpr float kWheelRadius = 0.16f;

    static Mesh MoneyCar();
    static Mesh BlackCar();
    static Mesh PeopleBus();
    // One wheel, its axle along x through the origin.
    static Mesh Wheel();
    // Where the wheels' axles sit on a vehicle of `kind`, in its own space.
    static std::vector<glm::vec3> WheelCentres(Kind kind);
};

}  // namespace wm::art
