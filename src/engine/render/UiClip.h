// UiClip: cuts UI triangles to a scroll view's axis-aligned clip rect on the CPU, so the pixel
// shaders need no clip test of their own. CPU only, so the cuts are tested without a window.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace wm {

// A corner of a UI triangle as the GPU takes it.
struct UiDrawVertex {
    glm::vec2 position;  // screen pixels, bottom-left origin
    glm::vec2 uv;
    glm::vec4 color;
};

using UiTriangle = std::array<UiDrawVertex, 3>;

class UiClip {
public:
    // Appends `tri` cut to `clip` (screen pixels, edges included) to `out`, three vertices a
    // triangle: as it is when wholly inside, nothing when wholly outside, else the part inside
    // as a fan (up to five triangles), uv and colour interpolated along the cut edges, which is
    // exact for flat 2D shapes. The winding is kept.
    static void Triangle(const UiTriangle& tri, const Rect& clip, std::vector<UiDrawVertex>& out);
};

}  // namespace wm
