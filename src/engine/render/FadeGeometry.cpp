// FadeGeometry: a grid on the texel lines where the sampled alpha changes slope.
#include "engine/render/FadeGeometry.h"

#include <algorithm>

namespace wm {
namespace {

// How much of a texel's value reaches a point `edge` texels in from the side of the picture:
// within half a texel, bilinear sampling mixes in the clear padding.
float SideWeight(float edge) { return std::clamp(edge + 0.5f, 0.0f, 1.0f); }

}  // namespace

float FadeGeometry::AlphaAt(glm::vec2 texel, glm::vec2 texels, glm::vec2 ramp) {
    const float across = SideWeight(std::min(texel.x, texels.x - texel.x));
    const float down = SideWeight(std::min(texel.y, texels.y - texel.y));
    // Texel rows hold the ramp at their centres; between the outermost centres it is linear.
    const float t = std::clamp(texel.y, std::min(0.5f, texels.y * 0.5f), std::max(texels.y - 0.5f, texels.y * 0.5f));
    const float value = ramp.x + (ramp.y - ramp.x) * (texels.y > 0.0f ? t / texels.y : 0.0f);
    return across * down * value;
}

void FadeGeometry::Build(const std::array<glm::vec2, 4>& corners, glm::vec2 texels, glm::vec2 ramp,
                         const glm::vec4& color, std::vector<UiDrawVertex>& out) {
    if (texels.x <= 0.0f || texels.y <= 0.0f) return;
    // Columns and rows on the lines where the alpha's slope changes. Only the side columns, where
    // the ramp meets the fade to the padding, are cut into finer rows: between the outer texel
    // centres the middle is linear in both directions, and one span carries it exactly. Fewer
    // strips across the screen also spare a software rasteriser the blocks two strips share.
    std::vector<float> xs{0.0f, texels.x}, ys{0.0f, texels.y}, middle{0.0f, texels.y};
    if (texels.x > 1.0f) xs.insert(xs.begin() + 1, {0.5f, texels.x - 0.5f});
    if (texels.y > 1.0f) {
        ys.pop_back();
        for (int i = 0; i <= kRows; ++i) ys.push_back(0.5f + (texels.y - 1.0f) * float(i) / float(kRows));
        ys.push_back(texels.y);
        middle = {0.0f, 0.5f, texels.y - 0.5f, texels.y};
    }
    const glm::vec2 right = corners[3] - corners[0], down = corners[0] - corners[1];
    auto corner = [&](float x, float y) {
        const glm::vec2 at = corners[1] + right * (x / texels.x) + down * (y / texels.y);
        return UiDrawVertex{at, glm::vec2(0.0f), {glm::vec3(color), color.a * AlphaAt({x, y}, texels, ramp)}};
    };
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const bool side = xs.size() > 2 && (i == 0 || i + 2 == xs.size());
        const std::vector<float>& rows = side || xs.size() == 2 ? ys : middle;
        for (std::size_t j = 0; j + 1 < rows.size(); ++j) {
            const UiDrawVertex a = corner(xs[i], rows[j + 1]), b = corner(xs[i], rows[j]),
                               c = corner(xs[i + 1], rows[j]), d = corner(xs[i + 1], rows[j + 1]);
            out.insert(out.end(), {a, b, c, a, c, d});
        }
    }
}

}  // namespace wm
