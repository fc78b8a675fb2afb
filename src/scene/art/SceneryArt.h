// SceneryArt: the street itself and what stands along it: the grass, the road with its
// sidewalks and markings along the walking line, lamps, trees and bushes, and the garbage.
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace wm::art {

class SceneryArt {
public:
    static constexpr int kTreeKinds = 3;
    static constexpr int kGarbageKinds = 3;
    // The road's asphalt and markings lie below this, whatever a piece's lift; its curbs and
    // sidewalks stand above it.
    static constexpr float kRoadSurfaceTop = 0.035f;
    // Patches of grass scattered over `min`..`max` in (x, z); the lawn is the clear colour.
    static Mesh Ground(glm::vec2 min, glm::vec2 max);
    // The road following `line` (x, z), `halfWidth` to either side, sidewalks at its edges.
    static Mesh Road(std::span<const glm::vec2> line, float halfWidth);
    static Mesh Lamp();
    static Mesh Tree(int kind);
    static Mesh Garbage(int kind);
    // The superstar's stage facing +z: open (curtains drawn, lights on) during a show, closed
    // behind its curtain otherwise. About 1.8 wide and 1.6 deep, like a plot's shop.
    static Mesh StageOpen();
    static Mesh StageClosed();
};

}  // namespace wm::art
