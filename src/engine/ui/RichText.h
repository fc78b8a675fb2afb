// RichText: colour tags in UI text, <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, nested.
// Tags that do not pair up, and any other text in angle brackets, are shown literally.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace wm {

// A stretch of text in one colour; untagged runs take the Text's own colour.
struct TextRun {
    std::string text;
    glm::vec4 color{1.0f};
    bool tagged = false;
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Replaces `runs` with the runs of `text`; neighbours of one colour are merged.
    static void Parse(std::string_view text, std::vector<TextRun>& runs);
    // The text as shown: paired colour tags removed.
    static std::string StripTags(std::string_view text);
    // Characters shown (UTF-8 code points), tags not counted.
    static int VisibleLength(std::string_view text);
    // The first `count` shown characters with their tags, every open tag closed: for typing a
    // coloured text in one character at a time.
    static std::string Truncate(std::string_view text, int count);
};

}  // namespace wm
