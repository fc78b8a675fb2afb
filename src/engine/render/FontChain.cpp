// FontChain: FreeType faces and their HarfBuzz fonts, from the files FontFiles finds.
#include "engine/render/FontChain.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>

#include "engine/render/FontFiles.h"

namespace wm {

// Opens one FreeType face and one HarfBuzz font per family, in list order; a face's position in
// that list is the index callers pass back. Open yields the whole list or null, and on an early
// return the destructor releases what was opened so far. The pixel size is state held by the face
// itself, so SetShapingSize has to come before shaping with that face's font. Coverage and line
// metrics do not depend on it.
std::vector<std::string> FontChain::DefaultFamilies() { return {"Noto Sans", "Noto Sans Thai", "WenQuanYi Micro Hei"}; }

std::unique_ptr<FontChain> FontChain::Open(const std::vector<std::string>& families, std::string& error) {
    std::unique_ptr<FontChain> chain(new FontChain());
    if (FT_Init_FreeType(&chain->library_) != 0) {
        error = "fonts: FreeType did not start";
        return nullptr;
    }
    for (const std::string& family : families) {
        const FontFile found = FontFiles::Find(family);
        const std::string& file = found.path;
        const int index = found.index;
        if (file.empty()) {
            error = "fonts: font \"" + family + "\" is not installed (" + FontFiles::Source() + ")";
            return nullptr;
        }
        FT_Face face = nullptr;
        if (FT_New_Face(chain->library_, file.c_str(), index, &face) != 0) {
            error = "fonts: cannot open \"" + family + "\" from " + file;
            return nullptr;
        }
        // The HarfBuzz font takes its own reference to the face, so the destructor gives back both
        // that one and the one from FT_New_Face.
        chain->faces_.push_back({family, file, face, hb_ft_font_create_referenced(face)});
    }
    return chain;
}

FontChain::~FontChain() {
    for (Face& f : faces_) {
        hb_font_destroy(f.hb);
        FT_Done_Face(f.ft);
    }
    // Goes last: closing the library destroys faces still open in it.
    if (library_) FT_Done_FreeType(library_);
}

void FontChain::SetShapingSize(int face, int pixelSize) const {
    const Face& f = faces_[std::size_t(face)];
    if (f.ft->size && f.ft->size->metrics.y_ppem == pixelSize) return;
    FT_Set_Pixel_Sizes(f.ft, 0, FT_UInt(pixelSize));
    // HarfBuzz keeps its own copy of the scale and must be told that the face's size changed.
    hb_ft_font_changed(f.hb);
}

bool FontChain::Covers(int face, char32_t codePoint) const {
    // Glyph index 0 is the missing-glyph box, so it counts as not covered.
    return FT_Get_Char_Index(faces_[std::size_t(face)].ft, FT_ULong(codePoint)) != 0;
}

int FontChain::FaceFor(char32_t codePoint) const {
    for (int i = 0; i < faceCount(); ++i)
        if (Covers(i, codePoint)) return i;
    return -1;
}

FontChain::LineMetrics FontChain::Metrics(int pixelSize) const {
    FT_Face f = faces_.front().ft;
    // Face metrics are in font units: at 20 pixels with 1000 units per em the scale is 0.02, and
    // an ascender of 900 gives 18. Needs at least one open face.
    float scale = float(pixelSize) / float(f->units_per_EM);
    LineMetrics m;
    m.ascender = float(f->ascender) * scale;
    m.descender = float(f->descender) * scale;
    m.lineHeight = float(f->height) * scale;
    return m;
}

}  // namespace wm
