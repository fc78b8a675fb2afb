// Sprite: a picture the UI draws: the texture it lives in, its rectangle there, its native size
// pivot and the border a sliced image keeps. The renderer turns the texture key into a GL texture; the UI model only reads this.
#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace wm {

struct Sprite {
    std::string name;
    // Key of the texture or atlas page, e.g. "atlas/ui0".
    std::string texture;
    // x, y, width, height in texture pixels, origin at the top left.
    glm::vec4 rect{0.0f};
    // Size in canvas reference pixels when the image is set to its native size, e.g. 96 x 96.
    glm::vec2 nativeSize{0.0f};
    // 0..1 across the rectangle; the centre by default.
    glm::vec2 pivot{0.5f};
    // Left, bottom, right, top in texture pixels: the part a Sliced image keeps at its native
    // size (one texture pixel per canvas unit, or nativeSize / rect size when that differs).
    glm::vec4 border{0.0f};
    // Alpha at the rect's top and bottom edges when the picture is white fading linearly between
    // them (a shade): the renderer then draws it from vertex colours instead of sampling it.
    std::optional<glm::vec2> alphaRamp;
};

}  // namespace wm
