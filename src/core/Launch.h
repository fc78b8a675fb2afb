// Launch: the launch picture's component: fades the picture out over a second while the main
// scene "UI" is built in the background, then lets the main scene in.
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"

namespace wm {

class Launch : public Component {
    WM_COMPONENT(Launch)
public:
    static constexpr const char* kMainScene = "UI";
    static constexpr float kFadeSeconds = 1.0f;

    // The launch picture (the Image on this node); only its alpha is animated.
    Ref<Image> load;
    // The picture's colour at launch; the fade tweens its alpha and copies it onto `load`.
    glm::vec4 c{1.0f};
    // The background load of "UI", held back until the fade has finished.
    std::shared_ptr<SceneLoad> scene;

    // Starts the load and the fade. The switch happens in the frame where both are done: a fast
    // load still waits the full second, a slow one switches as soon as it is built.
    void Start() override;
};

}  // namespace wm
