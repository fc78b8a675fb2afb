// TextLayout: a shaped, wrapped and aligned text, ready to draw: glyphs with their font, pen
// position and colour run, in pixels from the top-left corner of the text's rectangle (y down).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/TextAnchor.h"

namespace wm {

struct LaidGlyph {
    int face = 0;
    std::uint32_t glyph = 0;
    // Pen position on the baseline, pixels from the rect's top-left, y down.
    glm::vec2 pen{0.0f};
    // A colour-tagged run's colour; untagged glyphs take the Text's colour when drawn.
    glm::vec4 color{1.0f};
    bool tagged = false;
};

struct TextLayoutSettings {
    // Pixels of the em at which the text is drawn (font size times the canvas scale).
    int pixelSize = 28;
    // The rectangle, pixels.
    glm::vec2 box{100.0f, 40.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // break lines at the box width
    bool truncate = true;        // drop lines that do not fit the box height
    bool richText = true;
    float lineSpacing = 1.0f;
    // Shrink the size (down to minPixelSize) until the text fits the box.
    bool bestFit = false;
    int minPixelSize = 8;
    bool operator==(const TextLayoutSettings&) const = default;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    // Pixel size used (smaller than asked when best fit shrank it).
    int pixelSize = 0;
    // Width of the widest line and height of all lines, pixels.
    glm::vec2 size{0.0f};
    int lineCount = 0;
    // Characters no font of the chain has (shaped to glyph 0).
    int missingGlyphs = 0;
};

}  // namespace wm
