// IconStyle: palette, outlined shapes, badges and stroked capitals.
#include "scene/art/IconStyle.h"

#include <algorithm>
#include <map>
#include <vector>

namespace wm::art {

// Holds the drawing helpers that give the icons a common look: colour arithmetic, outlined fills,
// shadows, gloss, the round badge and stroked letters. Colours are floats from 0 to 1, so 0xffb836
// becomes about (1.0, 0.72, 0.21). Shade feeds TopLit, TopLit supplies the fill for Outlined, and
// Badge combines these with DropShadow and Gloss. The helpers keep no state between calls and pop
// the clips they push.
glm::vec4 Hex(std::uint32_t rgb, float alpha) {
    return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}

glm::vec4 Shade(glm::vec4 c, float factor) {
    // Up to 1 the colour is multiplied towards black; above 1 the excess is the share of white
    // mixed in, so 1.18 adds 18 percent and 2 or more is pure white. Alpha is kept.
    glm::vec3 rgb = factor <= 1.0f ? glm::vec3(c) * factor : glm::mix(glm::vec3(c), glm::vec3(1.0f), std::min(factor - 1.0f, 1.0f));
    return {rgb, c.a};
}

Paint TopLit(glm::vec4 base, float top, float bottom, float contrast) {
    return Paint::Linear({0.0f, top}, Shade(base, 1.0f + contrast), {0.0f, bottom}, Shade(base, 1.0f - contrast));
}

void Outlined(VectorPainter& p, const Path& shape, const Paint& fill, float outline) {
    // The stroke straddles the edge and the fill then covers its inner half, so an outline of 4.5
    // shows about 2.25 pixels outside the shape.
    if (outline > 0.0f) p.Stroke(shape, outline, ink::kLine);
    p.Fill(shape, fill);
}

void DropShadow(VectorPainter& p, const Path& shape, float drop, float blur, float alpha) {
    p.Shadow(shape, {0.0f, drop}, blur, glm::vec4(glm::vec3(ink::kLine), alpha));
}

void Gloss(VectorPainter& p, const Path& inside, glm::vec2 centre, glm::vec2 radii, float alpha) {
    p.PushClip(inside);
    p.Fill(Path().Ellipse(centre, radii), Paint::Linear({0.0f, centre.y - radii.y}, glm::vec4(1, 1, 1, alpha),
                                                        {0.0f, centre.y + radii.y}, glm::vec4(1, 1, 1, 0.0f)));
    p.PopClip();
}

// Returns 0.8 of the disc's radius as room for a symbol: at size 128 the radius is 53.8 and the
// result about 43.
float Badge(VectorPainter& p, float size, glm::vec4 color) {
    const glm::vec2 c(size * 0.5f, size * 0.47f);
    const float r = size * 0.42f, line = size * kOutline / 128.0f;
    Path disc;
    disc.Circle(c, r);
    DropShadow(p, disc, size * 0.035f, size * 0.04f);
    Outlined(p, disc, TopLit(color, c.y - r, c.y + r, 0.18f), line);
    // A darker lower rim, as if the badge were a thick button.
    p.PushClip(disc);
    p.Ring(c + glm::vec2(0.0f, r * 0.08f), r * 1.02f, r * 0.16f, Shade(color, 0.72f));
    p.PopClip();
    p.Ring(c, r * 0.84f, size * 0.012f, glm::vec4(1, 1, 1, 0.35f));
    Gloss(p, disc, c - glm::vec2(0.0f, r * 0.55f), {r * 0.72f, r * 0.38f}, 0.38f);
    return r * 0.8f;
}

namespace {

using Strokes = std::vector<std::vector<glm::vec2>>;

// Capitals on a grid 4 wide and 6 high (W and M 5 wide).
const std::map<char, Strokes>& Glyphs() {
    static const std::map<char, Strokes> glyphs = {
        {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{1, 4}, {3, 4}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'F', {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
        {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
        {'M', {{{0, 6}, {0, 0}, {2.5f, 3.5f}, {5, 0}, {5, 6}}}},
        {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
        {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}}},
        {'U', {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}}},
        {'W', {{{0, 0}, {1.2f, 6}, {2.5f, 2}, {3.8f, 6}, {5, 0}}}},
        {'X', {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
    };
    return glyphs;
}

// The 1.6 is the gap after a letter in grid units; a glyph wider than 4 must be listed here or the
// next letter runs into it.
float Advance(char c) { return (c == 'W' || c == 'M' ? 5.0f : 4.0f) + 1.6f; }

}  // namespace

void Lettering(VectorPainter& p, std::string_view text, glm::vec2 centre, float height, float weight, const Paint& paint) {
    const float unit = height / 6.0f;
    // Starts at minus one gap to cancel the one after the last letter. "NEW" gives 5.6 + 5.6 + 6.6
    // - 1.6 = 16.2 units, or 64.8 pixels at height 24.
    float width = -1.6f;
    for (char c : text) width += Advance(c);
    Path path;
    float x = centre.x - width * unit * 0.5f;
    for (char c : text) {
        // A character without a glyph, such as a space, draws nothing but still advances.
        auto it = Glyphs().find(c);
        if (it != Glyphs().end())
            for (const auto& stroke : it->second) {
                // Taking 3 off centres the 6 unit grid on centre.y. Reading the first point means
                // a glyph's stroke must never be empty.
                path.MoveTo({x + stroke[0].x * unit, centre.y + (stroke[0].y - 3.0f) * unit});
                for (std::size_t i = 1; i < stroke.size(); ++i)
                    path.LineTo({x + stroke[i].x * unit, centre.y + (stroke[i].y - 3.0f) * unit});
            }
        x += Advance(c) * unit;
    }
    p.Stroke(path, weight, paint);
}

}  // namespace wm::art
