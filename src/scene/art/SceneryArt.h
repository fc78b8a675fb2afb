// SceneryArt: the street itself and what stands along it: the grass, the road with its
// sidewalks and markings along the walking line, lamps, trees and bushes, and the garbage.
// The street's own pieces take the city's look (CityLook), so every city is built alike.
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "scene/art/CityLook.h"

namespace wm::art {

class SceneryArt {
public:
    static constexpr int kTreeKinds = CityLook::kPlants;
    static constexpr int kGarbageKinds = 3;
    // The road's asphalt and markings lie below this, whatever a piece's lift; its curbs and
    // sidewalks stand above it.
    static constexpr float kRoadSurfaceTop = 0.035f;
    // Patches scattered over `min`..`max` in (x, z); the lawn itself is the clear colour.
    static Mesh Ground(glm::vec2 min, glm::vec2 max, const CityLook& look);
    // The road following `line` (x, z), `halfWidth` to either side, sidewalks at its edges.
    static Mesh Road(std::span<const glm::vec2> line, float halfWidth, const CityLook& look);
    static Mesh Lamp(const CityLook& look);
    // A tree, bush or prop of the rows behind the plots, about 1 to 1.5 tall.
    static Mesh Tree(const Plant& plant);
    static Mesh Garbage(int kind);
    // The superstar's stage facing +z: open (curtains drawn, lights on) during a show, closed
    // behind its curtain otherwise. About 1.8 wide and 1.6 deep, like a plot's shop.
    static Mesh StageOpen();
    static Mesh StageClosed();
};

}  // namespace wm::art
