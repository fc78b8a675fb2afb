// FadeGeometry: a shade sprite (white, its alpha a linear ramp from its top edge to its bottom)
// as triangles whose corner colours carry the alpha that bilinear sampling of its texels gives,
// so it is drawn as plain colour without sampling and still looks the same. CPU only.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UiClip.h"

namespace wm {

class FadeGeometry {
public:
    // corners: bottom-left, top-left, top-right, bottom-right (a UIDrawItem's). texels: the
    // sprite's rect size in texels. ramp: the painted alpha at the rect's top and bottom edges.
    // Appends triangles of `color`, its alpha times the sampled one, to `out`. The page's padding
    // around a picture is clear, so the outer half texel on every side fades towards it as the
    // texture does.
    static void Build(const std::array<glm::vec2, 4>& corners, glm::vec2 texels, glm::vec2 ramp, const glm::vec4& color,
                      std::vector<UiDrawVertex>& out);

    // The sampled alpha at a point of the rect in texels from its top-left corner.
    static float AlphaAt(glm::vec2 texel, glm::vec2 texels, glm::vec2 ramp);

    // Rows the ramp is cut into where it meets the fading sides: bilinear there, linear in a
    // triangle, so each row keeps the difference under half a level.
    static constexpr int kRows = 16;
};

}  // namespace wm
