// MainScreens: the screen manager of the main scene and the screens it holds, each an inactive
// node named after the manager's field, under one overlay canvas drawn above the street.
#pragma once

namespace wm {

class Scene;

class MainScreens {
public:
    static void Build(Scene& scene);
};

}  // namespace wm
