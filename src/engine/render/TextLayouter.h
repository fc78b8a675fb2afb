// TextLayouter: turns a UI text into a TextLayout. Each character takes the first font of the
// chain that has it (combining marks stay with their base), runs are shaped with HarfBuzz, lines
// break at spaces and between Chinese, Japanese and Thai characters, then are aligned in the box.
// A character no font has is counted in the layout and logged once per layouter, naming it.
#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/render/FontChain.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/RichText.h"

namespace wm {

class TextLayouter {
public:
    explicit TextLayouter(const FontChain& fonts) : fonts_(fonts) {}

    TextLayout Layout(std::string_view text, const TextLayoutSettings& settings);

private:
    struct ShapedGlyph {
        int face;
        std::uint32_t glyph;
        int cluster;  // index of its first code point in the paragraph
        float advance, offsetX, offsetY;
        int run;
    };
    struct Line {
        std::size_t begin, end;  // glyph range in shaped_
        float width;
    };

    void Decode(std::string_view text, bool richText);
    void ShapeParagraph(std::size_t begin, std::size_t end, int pixelSize);
    void ShapeItem(std::size_t begin, std::size_t end, int face, int run, int pixelSize);
    void BreakLines(float maxWidth, bool wrap);
    bool BreakBefore(std::size_t glyph) const;
    TextLayout Place(const TextLayoutSettings& settings, int pixelSize);
    TextLayout LayoutAt(const TextLayoutSettings& settings, int pixelSize);
    void CountMissing(char32_t codePoint);

    const FontChain& fonts_;
    std::vector<TextRun> runs_;
    std::vector<char32_t> codePoints_;  // the whole text
    std::vector<int> runOf_;            // per code point
    std::vector<int> paragraphStart_;   // per paragraph, its first code point
    std::vector<ShapedGlyph> shaped_;   // every paragraph, in order
    std::vector<std::size_t> paragraphGlyphs_;  // per paragraph, its first glyph
    std::vector<Line> lines_;
    int missing_ = 0;
    std::unordered_set<char32_t> reported_;  // missing characters already logged
};

}  // namespace wm
