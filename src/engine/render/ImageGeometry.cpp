// ImageGeometry: simple, filled and aspect-fitted image shapes.
#include "engine/render/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/ui/Image.h"

namespace wm {

// Turns an image into triangles by working in unit coordinates, where (0, 0) is corners[0] and (1,
// 1) is corners[2], and mapping to screen and texture only when vertices are written. Build
// chooses the shape: a nine-part slice, a whole rectangle, or a part of one cut by the fill
// amount. Rectangle and Radial pass their triangles through Emit, while Sliced writes its own
// vertices because its positions and texture coordinates differ. Everything is appended to `out`,
// which is not cleared.
glm::vec2 ImageGeometry::Quad::At(glm::vec2 u) const {
    return corners[0] + u.x * (corners[3] - corners[0]) + u.y * (corners[1] - corners[0]);
}

glm::vec2 ImageGeometry::Quad::UvAt(glm::vec2 u) const {
    // The second texture coordinate runs the other way: u.y 0 takes uv.w and u.y 1 takes uv.y.
    return {uv.x + (uv.z - uv.x) * u.x, uv.w + (uv.y - uv.w) * u.y};
}

void ImageGeometry::Emit(const Quad& q, glm::vec2 a, glm::vec2 b, glm::vec2 c, std::vector<UiVertex>& out) {
    // One unit point gives both position and texture coordinate, so a partial fill cuts the
    // picture off instead of squeezing it.
    for (glm::vec2 u : {a, b, c}) out.push_back({q.At(u), q.UvAt(u)});
}

void ImageGeometry::Rectangle(const Quad& q, glm::vec2 lo, glm::vec2 hi, std::vector<UiVertex>& out) {
    // A fill of 0 ends up here as an empty rectangle and adds nothing.
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    Emit(q, lo, {lo.x, hi.y}, hi, out);
    Emit(q, lo, hi, {hi.x, lo.y}, out);
}

SliceBorder SliceBorder::Of(glm::vec4 border, glm::vec2 texels, glm::vec2 nativeSize, float screenPerUnit) {
    SliceBorder slices;
    if (texels.x <= 0.0f || texels.y <= 0.0f) return slices;
    // The border is needed both as a fraction of the sprite and as a size on screen. A 10 texel
    // border on a 40 texel sprite is 0.25 in uv; with a native size of 20 units and 2 pixels per
    // unit it is 10 * 0.5 * 2 = 10 pixels.
    slices.uv = border / glm::vec4(texels, texels);
    glm::vec2 units = nativeSize.x > 0.0f && nativeSize.y > 0.0f ? nativeSize / texels : glm::vec2(1.0f);
    slices.pixels = border * glm::vec4(units, units) * screenPerUnit;
    return slices;
}

void ImageGeometry::Sliced(const Quad& q, SliceBorder border, std::vector<UiVertex>& out) {
    const float size[2] = {glm::length(q.corners[3] - q.corners[0]), glm::length(q.corners[1] - q.corners[0])};
    float pos[2][4], tex[2][4];
    for (int axis = 0; axis < 2; ++axis) {
        float lo = border.pixels[axis], hi = border.pixels[axis + 2];
        // Borders wider than the box shrink together, keeping their proportion: 30 and 10 in a
        // width of 20 become 15 and 5, leaving no middle.
        if (float both = lo + hi; both > size[axis]) {
            float f = both > 0.0f ? size[axis] / both : 0.0f;
            lo *= f, hi *= f;
        }
        float extent = std::max(size[axis], 1e-6f);
        // The cuts in unit coordinates: borders of 10 and 20 in a width of 100 give 0, 0.1, 0.8
        // and 1. The texture cuts below stay where they are however large the box is.
        pos[axis][0] = 0.0f, pos[axis][1] = lo / extent, pos[axis][2] = 1.0f - hi / extent, pos[axis][3] = 1.0f;
        tex[axis][0] = 0.0f, tex[axis][1] = border.uv[axis], tex[axis][2] = 1.0f - border.uv[axis + 2], tex[axis][3] = 1.0f;
    }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            glm::vec2 lo(pos[0][i], pos[1][j]), hi(pos[0][i + 1], pos[1][j + 1]);
            // Cells without area, such as the side of a zero border, are left out.
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            glm::vec2 uvLo(tex[0][i], tex[1][j]), uvHi(tex[0][i + 1], tex[1][j + 1]);
            const glm::vec2 cell[6][2] = {{lo, uvLo}, {{lo.x, hi.y}, {uvLo.x, uvHi.y}}, {hi, uvHi},
                                          {lo, uvLo}, {hi, uvHi}, {{hi.x, lo.y}, {uvHi.x, uvLo.y}}};
            for (const auto& v : cell) out.push_back({q.At(v[0]), q.UvAt(v[1])});
        }
}

void ImageGeometry::Radial(const Quad& q, float amount, int origin, bool clockwise, std::vector<UiVertex>& out) {
    if (amount <= 0.0f) return;
    if (amount >= 1.0f) {
        Rectangle(q, {0, 0}, {1, 1}, out);
        return;
    }
    // Angles counter-clockwise from +x; origins bottom, right, top, left.
    const float starts[] = {-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(), glm::pi<float>()};
    float start = starts[std::clamp(origin, 0, 3)];
    // Clockwise sweeps are negative: a quarter from the top starts at 90 degrees and ends at 0,
    // the middle of the right side.
    float sweep = glm::two_pi<float>() * amount * (clockwise ? -1.0f : 1.0f);
    // Stretches the direction until its larger component is 0.5, which lands on the border of the
    // unit square: 45 degrees gives (1, 1).
    auto edge = [](float a) {
        glm::vec2 d(std::cos(a), std::sin(a));
        return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
    };
    // Boundary points: the start, each corner the sweep passes, the end.
    std::vector<glm::vec2> rim{edge(start)};
    float step = glm::half_pi<float>();
    // Corners lie at 45 degrees plus multiples of 90, and this finds the first one past the start.
    // From the top at 90 degrees that is 45 clockwise and 135 counter-clockwise.
    float firstCorner = (std::floor((start - glm::quarter_pi<float>()) / step) + (clockwise ? 0.0f : 1.0f)) * step +
                        glm::quarter_pi<float>();
    for (float c = firstCorner; clockwise ? c > start + sweep : c < start + sweep; c += clockwise ? -step : step)
        if (std::abs(c - start) > 1e-5f) rim.push_back(edge(c));
    rim.push_back(edge(start + sweep));
    glm::vec2 center(0.5f);
    // A fan around the centre. Clockwise sweeps swap the two rim points, so both directions give
    // triangles of the same winding.
    for (std::size_t i = 0; i + 1 < rim.size(); ++i)
        if (clockwise)
            Emit(q, center, rim[i + 1], rim[i], out);
        else
            Emit(q, center, rim[i], rim[i + 1], out);
}

void ImageGeometry::Build(const Image& image, const std::array<glm::vec2, 4>& corners, const glm::vec4& uvRect,
                          float spriteAspect, std::vector<UiVertex>& out, const SliceBorder& border) {
    Quad q{corners, uvRect};
    // Sliced images skip the aspect fitting below; without a border they are drawn as a plain
    // rectangle.
    if (image.type == Image::Type::Sliced && (glm::any(glm::greaterThan(border.pixels, glm::vec4(0.0f))))) {
        Sliced(q, border, out);
        return;
    }
    glm::vec2 lo(0.0f), hi(1.0f);
    if (image.preserveAspect && spriteAspect > 0.0f) {
        float w = glm::length(corners[3] - corners[0]), h = glm::length(corners[1] - corners[0]);
        if (w > 0.0f && h > 0.0f) {
            float boxAspect = w / h;
            if (boxAspect > spriteAspect) {
                // The box is too wide, so the sides are trimmed equally: a square sprite in a 200
                // by 100 box has f 0.5 and spans 0.25 to 0.75.
                float f = spriteAspect / boxAspect;
                lo.x = 0.5f - f * 0.5f, hi.x = 0.5f + f * 0.5f;
            } else {
                float f = boxAspect / spriteAspect;
                lo.y = 0.5f - f * 0.5f, hi.y = 0.5f + f * 0.5f;
            }
        }
        // All four points are computed from the old corners before the assignment. The fitted area
        // then becomes the whole unit square, so the fills below cover the picture and not the
        // box.
        q.corners = {q.At(lo), q.At({lo.x, hi.y}), q.At(hi), q.At({hi.x, lo.y})};
        lo = glm::vec2(0.0f), hi = glm::vec2(1.0f);
    }
    if (image.type != Image::Type::Filled) {
        Rectangle(q, lo, hi, out);
        return;
    }
    float amount = image.fillAmount();
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            // Any origin but Right fills from the left. At 0.3, Right covers 0.7 to 1 and the
            // others 0 to 0.3.
            if (image.fillOrigin == Image::Right)
                Rectangle(q, {1.0f - amount, 0.0f}, hi, out);
            else
                Rectangle(q, lo, {amount, 1.0f}, out);
            break;
        case Image::FillMethod::Vertical:
            if (image.fillOrigin == Image::Top)
                Rectangle(q, {0.0f, 1.0f - amount}, hi, out);
            else
                Rectangle(q, lo, {1.0f, amount}, out);
            break;
        case Image::FillMethod::Radial360:
            Radial(q, amount, image.fillOrigin, image.fillClockwise, out);
            break;
    }
}

}  // namespace wm
