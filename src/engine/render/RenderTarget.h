// RenderTarget: an offscreen framebuffer (RGBA colour texture and depth) to draw pictures into,
// such as building and role pictures rendered from their 3D models.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

namespace wm {

class RenderTarget {
public:
    // Pixels; false when the driver refuses the framebuffer.
    bool Create(int width, int height);
    ~RenderTarget();
    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind() const;
    static void BindScreen();
    // Pixels of whatever framebuffer is bound, rows top first.
    static Bitmap ReadPixels(int width, int height);

    const Texture& color() const { return color_; }
    int width() const { return color_.width(); }
    int height() const { return color_.height(); }

private:
    unsigned framebuffer_ = 0, depth_ = 0;
    Texture color_;
};

}  // namespace wm
