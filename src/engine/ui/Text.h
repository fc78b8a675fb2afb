// Text: a UI label with size, alignment and rich-text colour runs for the text renderer.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace wm {

class Text : public Graphic {
    WM_COMPONENT(Text)
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();
    explicit Text(std::string text);

    // Canvas units; a HUD label is about 28.
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;
    // Multiplies the font's line height.
    float lineSpacing = 1.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Shrinks the drawn size (not fontSize) down to resizeTextMinSize until the text fits its rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    // When above 0, the floor is also this share of fontSize, so it follows a later change of
    // size (0.6: a 34 label shrinks to 20 at most, a 24 one to 14).
    float resizeTextMinRatio = 0.0f;
    // The smallest size best fit may draw at, canvas units.
    int MinSize() const { return std::max(resizeTextMinSize, int(float(fontSize) * resizeTextMinRatio)); }
    // Font family; empty uses the game's default font chain.
    std::string font;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // With rich text off the tags are shown as typed.
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);

    // The text split into colour runs, parsed once per change of text.
    const std::vector<TextRun>& runs() const;

    // Size the text wants: width unwrapped (widest paragraph), height when wrapped at the rect's
    // width (unwrapped with horizontal overflow). Canvas units. Exact once the text renderer installs its measure; until then a rough
    // estimate (half an em per character, 1.2 em per line).
    glm::vec2 preferredSize() const;
    float preferredWidth() const { return preferredSize().x; }
    float preferredHeight() const { return preferredSize().y; }
    using Measure = std::function<glm::vec2(const Text& text, float maxWidth)>;
    static void SetMeasure(Measure measure);

private:
    glm::vec2 Estimate(float maxWidth) const;
    std::string text_;
    bool richText_ = true;
    mutable std::vector<TextRun> runs_;
    mutable bool parsed_ = false;
};

}  // namespace wm
