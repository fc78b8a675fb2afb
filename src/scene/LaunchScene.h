// LaunchScene: the small first scene, one full-screen launch picture that fades out.
#pragma once

namespace wm {

class Scene;

class LaunchScene {
public:
    static constexpr const char* kName = "Launch";
    // The picture's colour before it fades: the warm cream of the town's walls.
    static constexpr float kPictureColor[4] = {0.976f, 0.941f, 0.827f, 1.0f};

    // Scene builder: a canvas with the launch picture "Canvas/Launch" (Image + Launch).
    static bool Build(Scene& scene);
};

}  // namespace wm
