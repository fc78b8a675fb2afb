// GlyphAtlas: FreeType rasterization and shelf packing.
#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace wm {

namespace {
// Rasterizes a glyph when it is first asked for, copies it into a page and remembers where it
// went. Get looks in the map first and goes through FreeType and Allocate only for a new key.
// Allocate fills the last page from left to right in shelves and adds a page when the next shelf
// does not fit, so earlier pages receive no more glyphs.
constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding into neighbours
}

GlyphAtlas::GlyphAtlas(const FontChain& fonts, int pageSize) : fonts_(fonts), pageSize_(std::max(64, pageSize)) {
    AddPage();
}

void GlyphAtlas::AddPage() {
    Page page;
    page.pixels.assign(std::size_t(pageSize_) * std::size_t(pageSize_), 0);
    page.shelfX = page.shelfY = kPadding;
    pages_.push_back(std::move(page));
}

glm::ivec2 GlyphAtlas::Allocate(int width, int height, int& pageIndex) {
    Page* page = &pages_.back();
    // No room left on this shelf: the next one starts below the tallest glyph of this one. After a
    // shelf at y 1 whose tallest glyph is 20, it starts at y 22.
    if (page->shelfX + width + kPadding > pageSize_) {
        page->shelfX = kPadding;
        page->shelfY += page->shelfHeight + kPadding;
        page->shelfHeight = 0;
    }
    if (page->shelfY + height + kPadding > pageSize_) {
        AddPage();
        page = &pages_.back();
    }
    glm::ivec2 at(page->shelfX, page->shelfY);
    page->shelfX += width + kPadding;
    page->shelfHeight = std::max(page->shelfHeight, height);
    pageIndex = int(pages_.size()) - 1;
    return at;
}

const AtlasGlyph& GlyphAtlas::Get(int face, std::uint32_t glyph, int pixelSize) {
    // Clamped before the key is made, so sizes 300 and 256 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 256);
    std::uint64_t key = Key(face, glyph, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry goes in before rasterizing, so a glyph that fails stays as a blank one and is
    // neither tried nor logged again. References into an unordered_map survive later insertions.
    AtlasGlyph& out = glyphs_[key];
    FT_Face ft = fonts_.ftFace(face);
    fonts_.SetShapingSize(face, pixelSize);
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        Log::Warning("GlyphAtlas: glyph {} of {} at {} px does not render", glyph, fonts_.family(face), pixelSize);
        return out;
    }
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    int w = int(bitmap.width), h = int(bitmap.rows);
    out.bearing = {ft->glyph->bitmap_left, ft->glyph->bitmap_top};
    // Blank glyphs and ones too big for a page keep a zero rect and take no space, but their
    // bearing is already set.
    if (w == 0 || h == 0 || w + 2 * kPadding > pageSize_ || h + 2 * kPadding > pageSize_) return out;
    glm::ivec2 at = Allocate(w, h, out.page);
    Page& page = pages_[std::size_t(out.page)];
    // Copies row by row because the bitmap's pitch and the page's width are different strides.
    for (int row = 0; row < h; ++row)
        std::memcpy(&page.pixels[std::size_t(at.y + row) * std::size_t(pageSize_) + std::size_t(at.x)],
                    bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch, std::size_t(w));
    out.rect = {at.x, at.y, w, h};
    ++page.version;
    return out;
}

}  // namespace wm
