// TextLayouter: font fallback per character, HarfBuzz shaping, greedy line breaking, alignment.
#include "engine/render/TextLayouter.h"

#include <hb.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace wm {
namespace {

// Turns a text into placed glyphs in stages that hand data on through member vectors. Layout
// decodes the text into code points, each tied to a colour run; LayoutAt then splits them at
// newlines, shapes the paragraphs, breaks the glyphs into lines and has Place align them. A
// glyph's cluster, an index into codePoints_, lets the later stages look up its character. Each
// call overwrites these vectors, so one layouter must not be used from two threads at once. Best
// fit repeats LayoutAt at other sizes without decoding again.
bool IsJoining(char32_t cp) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
            return true;
        default:
            // The zero-width joiner is a format character, so the mark categories above miss it.
            // FE00 to FE0F are variation selectors, which modify the character before them.
            return cp == 0x200D || (cp >= 0xFE00 && cp <= 0xFE0F);
    }
}

// Newline is absent because LayoutAt ends a paragraph on it and never passes it to shaping.
bool IsSpace(char32_t cp) { return cp == ' ' || cp == 0x3000 || cp == '\t' || cp == 0xA0; }

// Scripts written without spaces between words: a line may break between any two characters.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x0E00 && cp <= 0x0E7F) ||  // Thai
           (cp >= 0x2E80 && cp <= 0x9FFF) ||  // CJK radicals, kana, ideographs
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Punctuation that must not start a line.
bool NoBreakBefore(char32_t cp) {
    static constexpr char32_t kList[] = {U'，', U'。', U'、', U'！', U'？', U'：', U'；', U'）', U'」', U'』',
                                         U'】', U'》', U'〉', U'・', U'ー', U'!',  U'?',  U'.',  U',',  U':',
                                         U';',  U')',  U'%',  U'′', U'″'};
    return std::find(std::begin(kList), std::end(kList), cp) != std::end(kList);
}

// Decodes UTF-8, turning a broken sequence into U+FFFD.
void AppendUtf8(std::string_view s, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte
        // or an impossible lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + std::size_t(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte. For C3 A9, C3 & 1F is 3, and shifting
        // in the low six bits of A9 gives U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + std::size_t(k)]);
            ok = ok && (n >> 6) == 2;
            cp = (cp << 6) | (n & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // A broken sequence advances by one byte only, so a good character after a bad lead
        // survives: C3 41 gives U+FFFD and then 'A'.
        i += ok ? std::size_t(extra) + 1 : 1;
    }
}

}  // namespace

void TextLayouter::Decode(std::string_view text, bool richText) {
    runs_.clear();
    if (richText)
        RichText::Parse(text, runs_);
    else
        runs_.push_back({std::string(text), glm::vec4(1.0f), false});
    codePoints_.clear();
    runOf_.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        AppendUtf8(runs_[r].text, codePoints_);
        // resize fills only the newly added tail, so earlier entries keep their run: runs of 3 and
        // 2 code points give 0 0 0 1 1.
        runOf_.resize(codePoints_.size(), int(r));
    }
}

void TextLayouter::ShapeItem(std::size_t begin, std::size_t end, int face, int run, int pixelSize) {
    fonts_.SetShapingSize(face, pixelSize);
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text is passed with an item offset, not just the item. HarfBuzz can then see the
    // neighbouring characters, and the clusters it returns index codePoints_ directly.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(codePoints_.data()), int(codePoints_.size()),
                        unsigned(begin), int(end - begin));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(fonts_.hbFont(face), buffer, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph index, and 0 is the font's missing
        // glyph. Spaces are exempt.
        if (info[i].codepoint == 0 && !IsSpace(codePoints_[info[i].cluster])) CountMissing(codePoints_[info[i].cluster]);
        shaped_.push_back({face, info[i].codepoint, int(info[i].cluster), float(pos[i].x_advance) / 64.0f,
                           float(pos[i].x_offset) / 64.0f, float(pos[i].y_offset) / 64.0f, run});
    }
    hb_buffer_destroy(buffer);
}

// missing_ counts within one LayoutAt pass, which resets it, while reported_ lasts as long as the
// layouter. An unknown character shaped to three glyphs adds 3 but logs once.
void TextLayouter::CountMissing(char32_t codePoint) {
    ++missing_;
    // Once per character: a label redrawn every frame must not flood the log.
    if (reported_.insert(codePoint).second)
        Log::Warning("text: no font has U+{:04X}; it is drawn as a box", static_cast<std::uint32_t>(codePoint));
}

// Cuts the range into items of one font and one colour run, since a shaping call takes a single
// font. If "ab" is in face 0 and a following ideograph in face 1, it shapes [0, 2) and then [2,
// 3).
void TextLayouter::ShapeParagraph(std::size_t begin, std::size_t end, int pixelSize) {
    std::size_t itemStart = begin;
    int itemFace = -1, itemRun = -1;
    for (std::size_t i = begin; i < end; ++i) {
        char32_t cp = codePoints_[i];
        int face = -1;
        // Marks and spaces stay in the current font when it has them, so they do not split an item
        // and a mark is shaped together with its base.
        if (itemFace >= 0 && (IsJoining(cp) || IsSpace(cp)) && fonts_.Covers(itemFace, cp)) face = itemFace;
        if (face < 0) face = fonts_.FaceFor(cp);
        // With no font for the character it joins the current item, or face 0 at the start, and is
        // shaped to glyph 0 there.
        if (face < 0) face = itemFace >= 0 ? itemFace : 0;
        if (i > itemStart && (face != itemFace || runOf_[i] != itemRun)) {
            ShapeItem(itemStart, i, itemFace, itemRun, pixelSize);
            itemStart = i;
        }
        itemFace = face;
        itemRun = runOf_[i];
    }
    if (end > itemStart) ShapeItem(itemStart, end, itemFace, itemRun, pixelSize);
}

// Needs g to be at least 1, as it looks at the glyph before. The bans are tested before the
// permissions, so they win: no break falls between 好 and 。 although both are in the break-anywhere
// range, while 。 followed by 好 may break.
bool TextLayouter::BreakBefore(std::size_t g) const {
    int cluster = shaped_[g].cluster;
    if (cluster == shaped_[g - 1].cluster) return false;
    char32_t cp = codePoints_[std::size_t(cluster)];
    char32_t prev = codePoints_[std::size_t(cluster) - 1];
    if (IsSpace(cp) || IsJoining(cp) || NoBreakBefore(cp)) return false;
    if (IsSpace(prev) || prev == '-') return true;
    return BreaksAnywhere(cp) || BreaksAnywhere(prev);
}

void TextLayouter::BreakLines(float maxWidth, bool wrap) {
    lines_.clear();
    auto spaceAt = [this](std::size_t g) { return IsSpace(codePoints_[std::size_t(shaped_[g].cluster)]); };
    auto widthOf = [this, &spaceAt](std::size_t b, std::size_t e) {
        while (e > b && spaceAt(e - 1)) --e;  // trailing spaces hang past the edge
        float w = 0.0f;
        for (std::size_t g = b; g < e; ++g) w += shaped_[g].advance;
        return w;
    };
    // The last entry of paragraphGlyphs_ is an end marker, so each neighbouring pair bounds one
    // paragraph.
    for (std::size_t p = 0; p + 1 < paragraphGlyphs_.size(); ++p) {
        std::size_t start = paragraphGlyphs_[p], end = paragraphGlyphs_[p + 1];
        std::size_t lastBreak = 0;
        float width = 0.0f;
        for (std::size_t g = start; g < end; ++g) {
            if (g > start && BreakBefore(g)) lastBreak = g;
            width += shaped_[g].advance;
            // The first glyph of a line stays even if it is wider than the box, so every line
            // makes progress. A space never forces a break.
            if (!wrap || width <= maxWidth || g == start || spaceAt(g)) continue;
            // Without an allowed break the word is cut before the glyph that overflowed. Take a
            // box of 100 and "aa bb" with letters 30 wide and the space 10: the last b reaches
            // 130, the cut falls before the first b, and the line's width is 60.
            std::size_t cut = lastBreak > start ? lastBreak : g;
            while (cut > start + 1 && shaped_[cut].cluster == shaped_[cut - 1].cluster) --cut;
            lines_.push_back({start, cut, widthOf(start, cut)});
            start = cut;
            while (start < end && spaceAt(start)) ++start;
            lastBreak = 0;
            width = 0.0f;
            // Glyphs between the cut and g already belong to the new line, so their advances are
            // summed again; in the example above that is 60.
            for (std::size_t k = start; k <= g && k < end; ++k) width += shaped_[k].advance;
            if (start > g) g = start - 1;
        }
        // An empty paragraph still adds a line of width 0, so blank lines keep their height and an
        // empty text counts as one line.
        lines_.push_back({start, end, widthOf(start, end)});
    }
}

TextLayout TextLayouter::Place(const TextLayoutSettings& s, int pixelSize) {
    FontChain::LineMetrics m = fonts_.Metrics(pixelSize);
    float lineHeight = m.lineHeight * s.lineSpacing;
    std::size_t shown = lines_.size();
    // At least one line is kept however low the box is. The 0.01 forgives a tiny shortfall: a box
    // of 100 with lines of 33.4 gives 2.994 and still shows 3.
    if (s.truncate && lineHeight > 0.0f)
        shown = std::min(shown, std::max<std::size_t>(1, std::size_t(std::floor(s.box.y / lineHeight + 0.01f))));
    TextLayout layout;
    layout.pixelSize = pixelSize;
    layout.lineCount = int(shown);
    layout.missingGlyphs = missing_;
    float total = lineHeight * float(shown);
    // Relies on TextAnchor counting left to right, then top to bottom: 5 gives row 1 and column 2,
    // centred vertically and set to the right.
    int row = int(s.alignment) / 3, col = int(s.alignment) % 3;
    float top = row == 0 ? 0.0f : row == 1 ? (s.box.y - total) * 0.5f : s.box.y - total;
    // Centres the ascender-to-descender band in the font's own line height; descender is negative.
    // With line height 30, ascender 22 and descender -6 the gap is 1, so at spacing 1 the first
    // baseline of top-aligned text is at 23.
    float bandGap = (m.lineHeight - (m.ascender - m.descender)) * 0.5f;
    for (std::size_t i = 0; i < shown; ++i) {
        const Line& line = lines_[i];
        float x = col == 0 ? 0.0f : col == 1 ? (s.box.x - line.width) * 0.5f : s.box.x - line.width;
        x = std::round(x);
        float baseline = std::round(top + float(i) * lineHeight + (lineHeight - m.lineHeight) * 0.5f + bandGap + m.ascender);
        for (std::size_t g = line.begin; g < line.end; ++g) {
            const ShapedGlyph& sg = shaped_[g];
            const TextRun& run = runs_[std::size_t(sg.run)];
            // HarfBuzz offsets point up while the layout's y points down, hence the subtraction.
            layout.glyphs.push_back({sg.face, sg.glyph, {x + sg.offsetX, baseline - sg.offsetY}, run.color, run.tagged});
            x += sg.advance;
        }
        layout.size.x = std::max(layout.size.x, line.width);
    }
    layout.size.y = total;
    return layout;
}

TextLayout TextLayouter::LayoutAt(const TextLayoutSettings& s, int pixelSize) {
    shaped_.clear();
    paragraphGlyphs_.clear();
    missing_ = 0;
    std::size_t begin = 0;
    // Runs one step past the end to close the last paragraph, so "a\n" yields a second, empty one.
    for (std::size_t i = 0; i <= codePoints_.size(); ++i) {
        if (i < codePoints_.size() && codePoints_[i] != '\n') continue;
        paragraphGlyphs_.push_back(shaped_.size());
        ShapeParagraph(begin, i, pixelSize);
        begin = i + 1;
    }
    paragraphGlyphs_.push_back(shaped_.size());
    BreakLines(s.box.x, s.wrap);
    return Place(s, pixelSize);
}

TextLayout TextLayouter::Layout(std::string_view text, const TextLayoutSettings& s) {
    Decode(text, s.richText);
    int size = std::clamp(s.pixelSize, 1, 512);
    TextLayout layout = LayoutAt(s, size);
    if (!s.bestFit) return layout;
    float lineHeight = fonts_.Metrics(size).lineHeight * s.lineSpacing;
    // A line count below lines_.size() means Place dropped lines. lines_ belongs to the latest
    // LayoutAt, so this may only be asked about the layout made last.
    auto fits = [&](const TextLayout& l) {
        return int(lines_.size()) == l.lineCount && l.size.x <= s.box.x + 0.5f &&
               float(l.lineCount) * lineHeight <= s.box.y + 0.5f;
    };
    auto shrink = [&](const TextLayoutSettings& at) {
        while (!fits(layout) && size > at.minPixelSize) {
            // Drops about 8 percent a step, at least one pixel and never below the minimum, so the
            // loop ends: 28 goes to 25.
            size = std::max(at.minPixelSize, std::min(size - 1, int(float(size) * 0.92f)));
            lineHeight = fonts_.Metrics(size).lineHeight * at.lineSpacing;
            layout = LayoutAt(at, size);
        }
    };
    shrink(s);
    if (fits(layout) || s.wrap) return layout;
    // A one-line label that is still too long at its smallest size breaks into lines where its
    // box is tall enough, from its own size down again; if even that fails it stays on one line.
    TextLayoutSettings wrapped = s;
    wrapped.wrap = true;
    const TextLayout oneLine = layout;
    size = std::clamp(s.pixelSize, 1, 512);
    lineHeight = fonts_.Metrics(size).lineHeight * s.lineSpacing;
    layout = LayoutAt(wrapped, size);
    shrink(wrapped);
    return fits(layout) ? layout : oneLine;
}

}  // namespace wm
