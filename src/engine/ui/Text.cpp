// Text: run parsing and preferred size.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace wm {

namespace {

// One measure is shared by all labels. It is built on first use, so SetMeasure may be called from
// another static initializer, and it stays empty until then, which sends preferredSize to
// Estimate.
Text::Measure& Measurer() {
    static Text::Measure measure;
    return measure;
}

}  // namespace

// Unity's label grey, so new labels read on a white panel.
Text::Text() { color = glm::vec4(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

Text::Text(std::string text) : Text() { text_ = std::move(text); }

void Text::SetMeasure(Measure measure) { Measurer() = std::move(measure); }

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsed_ = false;
}

void Text::SetSupportRichText(bool value) {
    if (value == richText_) return;
    richText_ = value;
    parsed_ = false;
}

// Const, yet it fills a mutable cache. The returned reference is to that member, so its contents
// change when runs() is called after a new text or rich-text setting.
const std::vector<TextRun>& Text::runs() const {
    if (parsed_) return runs_;
    parsed_ = true;
    if (richText_) {
        RichText::Parse(text_, runs_);
    } else {
        runs_.clear();
        // Empty text yields no runs at all, not one empty run.
        if (!text_.empty()) runs_.push_back({text_, glm::vec4(1.0f), false});
    }
    return runs_;
}

glm::vec2 Text::preferredSize() const {
    float maxWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform()->rect().width
                                                                     : std::numeric_limits<float>::infinity();
    float unbounded = std::numeric_limits<float>::infinity();
    // Width and height come from separate measurements, because wrapping at the rect's width would
    // also limit the reported width.
    if (Measurer()) return {Measurer()(*this, unbounded).x, Measurer()(*this, maxWidth).y};
    return {Estimate(unbounded).x, Estimate(maxWidth).y};
}

glm::vec2 Text::Estimate(float maxWidth) const {
    float em = float(fontSize);
    float widest = 0.0f, lines = 0.0f;
    std::string shown = richText_ ? RichText::StripTags(text_) : text_;
    std::size_t from = 0;
    // The <= lets an empty string count as one line and a trailing newline add one: "a\n" gives
    // two.
    while (from <= shown.size()) {
        std::size_t to = std::min(shown.find('\n', from), shown.size());
        float width = float(RichText::VisibleLength(std::string_view(shown).substr(from, to - from))) * em * 0.5f;
        widest = std::max(widest, width);
        // At font size 28, 20 visible characters are 280 wide; a limit of 100 makes 3 lines, 100.8
        // high at normal spacing. An infinite limit never wraps, and a limit of zero or less
        // counts one line instead of dividing by it.
        lines += maxWidth > 0 && width > maxWidth ? std::ceil(width / maxWidth) : 1.0f;
        from = to + 1;
    }
    return {std::min(widest, maxWidth), lines * em * 1.2f * lineSpacing};
}

}  // namespace wm
