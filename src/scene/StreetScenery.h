// StreetScenery: the unchanging look of the street in the main scene: the sun over the town and,
// for each city, its map: patches on the lawn, the road along the walking line, lamps along its
// sidewalks and trees behind the plots, all in the city's look. Static nodes built once; nothing
// here runs per frame.
#pragma once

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
    // The street's camera clears to the grass, tinted with the sun.
    static void Frame(Camera& camera);
};

}  // namespace wm
