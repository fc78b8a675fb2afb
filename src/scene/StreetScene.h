// StreetScene: adds the street to the main scene: touch source, camera rig, overlay canvas,
// navigation, the street manager with its nodes, and the templates it creates from.
#pragma once

namespace wm {

class Scene;

class StreetScene {
public:
    // Call after the managers and screens were added, so the street wakes after them.
    static void Build(Scene& scene);
};

}  // namespace wm
