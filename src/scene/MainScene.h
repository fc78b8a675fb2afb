// MainScene: assembly of the main scene "UI": its managers first, in the order their creation
// steps must run, then everything that reads them.
#pragma once

#include <string>

namespace wm {

class Node;
class Scene;

class MainScene {
public:
    static constexpr const char* kName = "UI";

    // Scene builder. Built with the scene held inactive, so every Awake runs when it goes live,
    // parent first and in tree order.
    static bool Build(Scene& scene);

    // Adds one node per manager at the top of the scene. Order matters: the data holders come
    // first (tables, then saved state, then language and sound), so no later object asks for a
    // row, a value or a text before it is loaded. A holder that cannot load ends start-up there
    // (StartupFailure), and nothing after it wakes.
    static void AddManagers(Scene& scene);

private:
    template <class T> static T* AddManager(Scene& scene, const std::string& name);
};

}  // namespace wm
