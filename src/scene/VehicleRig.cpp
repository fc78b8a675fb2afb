// VehicleRig: wheel nodes and the component that turns them.
#include "scene/VehicleRig.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/world/MeshRenderer.h"
#include "scene/art/StreetArt.h"
#include "scene/art/VehicleArt.h"
#include "street/WheelSpin.h"

namespace wm {

void VehicleRig::AddWheels(Node* vehicle, int kind) {
    auto* spin = vehicle->AddComponent<WheelSpin>();
    spin->radius = art::VehicleArt::kWheelRadius;
    int i = 0;
    for (const glm::vec3& centre : art::VehicleArt::WheelCentres(art::VehicleArt::Kind(kind))) {
        Node* wheel = vehicle->AddChild("wheel" + std::to_string(i++));
        // The body's footprint casts the vehicle's shadow.
        wheel->AddComponent<MeshRenderer>(StreetArt::kWheel)->castShadows = false;
        wheel->SetLocalPosition(centre);
        spin->wheels.emplace_back(wheel);
    }
}

}  // namespace wm
