// One finger (or the mouse) on the screen as the frame sees it, like Unity's Touch.
#pragma once

#include <glm/vec2.hpp>

namespace wm {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom-left
    glm::vec2 deltaPosition{0.0f};  // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace wm
