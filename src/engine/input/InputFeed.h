// InputFeed: where presses, moves and keys that do not come from a person go in: straight into the
// engine's Input (headless runs, tests), or into the window system's event queue, so that scripted
// play takes the same path through the window as a real click.
//
// Positions are screen pixels with the origin at the bottom-left corner, as Input reads them.
#pragma once

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace wm {

class InputFeed {
public:
    virtual ~InputFeed() = default;
    // Pointer 0 is the mouse; other ids are fingers.
    virtual void PointerDown(glm::vec2 position, int pointerId = 0) = 0;
    virtual void PointerMove(glm::vec2 position, int pointerId = 0) = 0;
    virtual void PointerUp(glm::vec2 position, int pointerId = 0) = 0;
    virtual void KeyDown(KeyCode key) = 0;
    virtual void KeyUp(KeyCode key) = 0;
};

}  // namespace wm
