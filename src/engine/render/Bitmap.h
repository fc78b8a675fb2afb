// Bitmap: an RGBA8 picture in memory, rows top to bottom: sprite textures, rendered pictures of
// models, screenshots. Loads and saves PNG files through stb_image.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    // (0, 0) is the top-left pixel; outside the picture reads as transparent black.
    glm::u8vec4 At(int x, int y) const;
    void Set(int x, int y, glm::u8vec4 color);
    // Turns a picture stored bottom row first (what glReadPixels gives) the right way up.
    void FlipRows();

    // False and a log line when the file cannot be written or read.
    bool SavePng(const std::string& path) const;
    static std::shared_ptr<Bitmap> LoadPng(const std::string& path);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace wm
