// Texture: a GL 2D texture holding RGBA8 pictures (sprites, rendered pictures) or single-channel
// glyph pages, with linear filtering and clamped edges.
#pragma once

#include <cstdint>

namespace wm {

class Bitmap;

class Texture {
public:
    enum class Format { Rgba8, R8 };
    Texture() = default;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // (Re)allocates and fills; pixels rows top first, may be null to leave it undefined.
    void Upload(int width, int height, Format format, const std::uint8_t* pixels);
    void Upload(const Bitmap& bitmap);
    void Bind(int unit = 0) const;

    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace wm
