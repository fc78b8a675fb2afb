// LaunchScene: the small first scene, one full-screen launch picture that fades out over a cream
// backdrop of its own colour, with the game's name on top in the player's language.
#pragma once

#include <string>

namespace wm {

class Scene;

class LaunchScene {
public:
    static constexpr const char* kName = "Launch";
    // The picture's colour before it fades: the warm cream of the town's walls.
    static constexpr float kPictureColor[4] = {0.976f, 0.941f, 0.827f, 1.0f};
    // The name: the game's own, shown as it is where the language table has no row for it.
    static constexpr const char* kGameName = "Wendlemark";
    static constexpr int kNameSize = 96;
    static constexpr float kNameColor[4] = {0.42f, 0.22f, 0.1f, 1.0f};  // the roofs' brown

    // The game's name in the language the start chooses (the saved choice, else the system's).
    static std::string GameName();

    // Scene builder: a canvas with "Canvas/Backdrop", the launch picture "Canvas/Launch" (Image +
    // Launch) and the name "Canvas/Name".
    static bool Build(Scene& scene);
};

}  // namespace wm
