// StreetScenery: the unchanging look of the street in the main scene: the sun over the town and,
// for each city, its map: patches on the lawn, the road along the walking line, lamps along its
// sidewalks and trees behind the plots, all in the city's look. Static nodes built once; nothing
// here runs per frame.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace wm {

class Scene;
class Camera;
class Node;

class StreetScenery {
public:
    // The "scenery" node the maps go under, and the sun.
    static Node* Build(Scene& scene);
    // City `city`'s map "map<city>" under `scenery`, from the city's meshes (StreetArt).
    static Node* BuildMap(Node* scenery, int city);
    // Where the lamps stand, in (x, z): in pairs across the sidewalks, every few units along the
    // walking line. The walkers' navigation keeps clear of them.
    static const std::vector<glm::vec2>& LampSpots();
    // Half the width of a lamp's pole at its foot.
    static constexpr float kLampFoot = 0.06f;
    // The street's camera clears to the grass, tinted with the sun.
    static void Frame(Camera& camera);
};

}  // namespace wm
