// ImageGeometry: the triangles an Image draws in its screen quad: whole, sliced into nine parts
// that keep the sprite's corners, cut to its fill amount (horizontal, vertical, or a radial sweep
// like a cooldown clock) and fitted to its sprite's aspect when asked. CPU only, so the shapes are tested without a window.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

class Image;

struct UiVertex {
    glm::vec2 position;  // screen pixels, bottom-left origin
    glm::vec2 uv;
};

// The border a Sliced image keeps unstretched, left, bottom, right, top: as fractions of the
// sprite's rectangle (texture side) and in screen pixels (drawn side).
struct SliceBorder {
    glm::vec4 uv{0.0f};
    glm::vec4 pixels{0.0f};

    // From a sprite's border in texture pixels, its rectangle's size in texture pixels, its
    // native size in canvas units (zero: one unit per texture pixel) and the screen pixels per
    // canvas unit the image is drawn at.
    static SliceBorder Of(glm::vec4 border, glm::vec2 texels, glm::vec2 nativeSize, float screenPerUnit);
};

class ImageGeometry {
public:
    // corners: bottom-left, top-left, top-right, bottom-right (a UIDrawItem's). uvRect: the
    // sprite's u0, v0 (top) and u1, v1 (bottom) in the texture. spriteAspect: width / height,
    // 0 when unknown. Appends triangles (three vertices each) to `out`. A Sliced image with a
    // border draws nine quads: corners at their border size, edges stretched along, the centre
    // both ways; a quad narrower or lower than its two borders shrinks them in proportion.
    // Without a border it draws like a Simple one.
    static void Build(const Image& image, const std::array<glm::vec2, 4>& corners, const glm::vec4& uvRect,
                      float spriteAspect, std::vector<UiVertex>& out, const SliceBorder& border = {});

private:
    struct Quad {
        std::array<glm::vec2, 4> corners;
        glm::vec4 uv;
        glm::vec2 At(glm::vec2 unit) const;     // unit square (0,0 bottom-left) to screen
        glm::vec2 UvAt(glm::vec2 unit) const;
    };
    static void Emit(const Quad& q, glm::vec2 a, glm::vec2 b, glm::vec2 c, std::vector<UiVertex>& out);
    static void Rectangle(const Quad& q, glm::vec2 lo, glm::vec2 hi, std::vector<UiVertex>& out);
    static void Sliced(const Quad& q, SliceBorder border, std::vector<UiVertex>& out);
    static void Radial(const Quad& q, float amount, int origin, bool clockwise, std::vector<UiVertex>& out);
};

}  // namespace wm
