// GlyphAtlas: glyph bitmaps rasterized on first use into single-channel pages, shelf packed.
// CPU only: the renderer uploads a page again whenever its version moves on.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/FontChain.h"

namespace wm {

struct AtlasGlyph {
    int page = 0;
    // x, y, width, height in page pixels; zero size for blank glyphs (spaces).
    glm::ivec4 rect{0};
    // From the pen position to the bitmap's top-left corner, pixels, y up (FreeType's bearing).
    glm::ivec2 bearing{0};
};

class GlyphAtlas {
public:
    // Pages are pageSize square (pixels; 1024 holds a few thousand HUD glyphs).
    explicit GlyphAtlas(const FontChain& fonts, int pageSize = 1024);

    // Rasterizes the glyph at its first request; pixel sizes are clamped to 4..256.
    const AtlasGlyph& Get(int face, std::uint32_t glyph, int pixelSize);

    int pageSize() const { return pageSize_; }
    int pageCount() const { return int(pages_.size()); }
    const std::vector<std::uint8_t>& pixels(int page) const { return pages_[std::size_t(page)].pixels; }
    // Rises each time glyphs are added to the page.
    std::uint64_t version(int page) const { return pages_[std::size_t(page)].version; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Page {
        std::vector<std::uint8_t> pixels;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        std::uint64_t version = 0;
    };
    static std::uint64_t Key(int face, std::uint32_t glyph, int pixelSize) {
        return (std::uint64_t(face) << 56) | (std::uint64_t(pixelSize) << 40) | glyph;
    }
    glm::ivec2 Allocate(int width, int height, int& page);
    void AddPage();

    const FontChain& fonts_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
};

}  // namespace wm
