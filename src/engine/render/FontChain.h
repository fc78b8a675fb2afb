// FontChain: the game's fonts in fallback order (Noto Sans, then Noto Sans Thai, then WenQuanYi
// Micro Hei for Chinese, Japanese and Korean), found through FontFiles (fontconfig on the desktop) and opened with
// FreeType, each with a HarfBuzz font for shaping. CPU only; the renderer rasterizes through GlyphAtlas.
#pragma once

#include <memory>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace wm {

class FontChain {
public:
    // The families every build ships with, in the order a character looks for a font.
    static std::vector<std::string> DefaultFamilies();

    // Opens every family FontFiles finds. A family that is not found, or whose file
    // FreeType cannot open, gives null and one line naming it in `error`.
    static std::unique_ptr<FontChain> Open(const std::vector<std::string>& families, std::string& error);
    ~FontChain();
    FontChain(const FontChain&) = delete;
    FontChain& operator=(const FontChain&) = delete;

    int faceCount() const { return int(faces_.size()); }
    const std::string& family(int face) const { return faces_[std::size_t(face)].family; }
    const std::string& file(int face) const { return faces_[std::size_t(face)].file; }
    FT_Face ftFace(int face) const { return faces_[std::size_t(face)].ft; }
    // Shapes at the scale last given by SetShapingSize.
    hb_font_t* hbFont(int face) const { return faces_[std::size_t(face)].hb; }
    // Positions come out in 1/64 pixel at this pixel size (em height).
    void SetShapingSize(int face, int pixelSize) const;

    // The first face that has a glyph for the code point, or -1.
    int FaceFor(char32_t codePoint) const;
    bool Covers(int face, char32_t codePoint) const;

    // Line metrics of the first face at a pixel size, in pixels (descender is negative).
    struct LineMetrics {
        float ascender = 0, descender = 0, lineHeight = 0;
    };
    LineMetrics Metrics(int pixelSize) const;

private:
    struct Face {
        std::string family, file;
        FT_Face ft = nullptr;
        hb_font_t* hb = nullptr;
    };
    FontChain() = default;
    FT_Library library_ = nullptr;
    std::vector<Face> faces_;
};

}  // namespace wm
