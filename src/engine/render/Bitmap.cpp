// Bitmap: pixel access and PNG files.
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>

// The implementations come from Debian's libstb.
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace wm {

// Keeps a picture as one packed run of bytes, four per pixel, so pixel (x, y) starts at byte (y *
// width_ + x) * 4. At, Set, FlipRows and the PNG functions all count on that run matching width_
// and height_. Negative sizes become 0 and give an empty picture.
Bitmap::Bitmap(int width, int height, glm::u8vec4 fill) : width_(std::max(0, width)), height_(std::max(0, height)) {
    pixels_.resize(std::size_t(width_) * std::size_t(height_) * 4);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], &fill, 4);
}

glm::u8vec4 Bitmap::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const std::uint8_t* p = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, glm::u8vec4 color) {
    // Writes outside the picture are dropped, so a caller may draw over the edge without clipping
    // first.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::memcpy(&pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4], &color, 4);
}

void Bitmap::FlipRows() {
    std::size_t stride = std::size_t(width_) * 4;
    // Each swap settles two rows, so half the height is enough: with 5 rows, y takes 0 and 1 and
    // the middle row stays put.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(pixels_.begin() + std::ptrdiff_t(std::size_t(y) * stride),
                         pixels_.begin() + std::ptrdiff_t(std::size_t(y + 1) * stride),
                         pixels_.begin() + std::ptrdiff_t(std::size_t(height_ - 1 - y) * stride));
}

bool Bitmap::SavePng(const std::string& path) const {
    if (empty() || !stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        Log::Error("Bitmap: cannot write {}", path);
        return false;
    }
    return true;
}

std::shared_ptr<Bitmap> Bitmap::LoadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument makes stb convert to four channels whatever the file holds, which is what
    // makes the copy below the right size; `channels` only receives the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("Bitmap: cannot read {}: {}", path, stbi_failure_reason());
        return nullptr;
    }
    auto bitmap = std::make_shared<Bitmap>(w, h);
    std::memcpy(bitmap->pixels_.data(), data, bitmap->pixels_.size());
    stbi_image_free(data);
    return bitmap;
}

}  // namespace wm
