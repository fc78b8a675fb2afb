// IconStyle: the shared look of the UI pictures: one palette, one outline weight, and the pieces
// every family builds on (outlined shapes, round badges, gloss, shadows, stroked lettering).
// Pictures are authored on their own canvas in texture pixels, y down.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/VectorPainter.h"

namespace wm::art {

glm::vec4 Hex(std::uint32_t rgb, float alpha = 1.0f);
glm::vec4 Shade(glm::vec4 c, float factor);  // < 1 darker, > 1 lighter (towards white)

namespace ink {
// The outline around every coloured shape, a deep plum rather than black.
inline const glm::vec4 kLine = Hex(0x3b2746);
inline const glm::vec4 kWhite = Hex(0xffffff);
inline const glm::vec4 kGold = Hex(0xffc83d);
inline const glm::vec4 kOrange = Hex(0xff9a2e);
inline const glm::vec4 kRed = Hex(0xf2484b);
inline const glm::vec4 kPink = Hex(0xff7fb0);
inline const glm::vec4 kGreen = Hex(0x5fd35a);
inline const glm::vec4 kTeal = Hex(0x2ec4b6);
inline const glm::vec4 kSky = Hex(0x4fb3ff);
inline const glm::vec4 kBlue = Hex(0x3d7bff);
inline const glm::vec4 kPurple = Hex(0x9a63ff);
inline const glm::vec4 kCream = Hex(0xfff4dc);
inline const glm::vec4 kGrey = Hex(0xaab3c5);
inline const glm::vec4 kBrown = Hex(0x9c5b34);
}  // namespace ink

// Outline width on a 128-pixel canvas; pictures on other canvases scale it with their size.
constexpr float kOutline = 5.0f;

// A top-lit vertical ramp of `base` across y from `top` to `bottom`.
Paint TopLit(glm::vec4 base, float top, float bottom, float contrast = 0.22f);

// Fills `shape` over an ink outline `outline` wide (half of it shows outside the shape).
void Outlined(VectorPainter& p, const Path& shape, const Paint& fill, float outline = kOutline);
// A soft plum shadow under `shape`, offset down.
void DropShadow(VectorPainter& p, const Path& shape, float drop = 4.0f, float blur = 6.0f, float alpha = 0.35f);
// A white highlight ellipse, clipped to `inside`.
void Gloss(VectorPainter& p, const Path& inside, glm::vec2 centre, glm::vec2 radii, float alpha = 0.45f);

// A round HUD badge filling a size x size canvas (with room for its shadow): outlined disc in
// `color`, lighter rim and gloss. Returns the radius of its face for the symbol on top.
float Badge(VectorPainter& p, float size, glm::vec4 color);

// Capitals drawn as round-ended strokes (the letters the pictures need: A-Z subset), centred on
// `centre` with cap height `height`.
void Lettering(VectorPainter& p, std::string_view text, glm::vec2 centre, float height, float weight, const Paint& paint);

}  // namespace wm::art
