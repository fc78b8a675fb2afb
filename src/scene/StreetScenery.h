// StreetScenery: the unchanging look of the street in the main scene: grass, the road along the
// walking line, lamps along its sidewalks, trees behind the plots, and the sun over the town.
// Static nodes built once; nothing here runs per frame.
#pragma once

namespace wm {

class Scene;
class Camera;

class StreetScenery {
public:
    static void Build(Scene& scene);
    // The street's camera clears to the grass, tinted with the sun.
    static void Frame(Camera& camera);
};

}  // namespace wm
