// Rich-text colour runs (nested, malformed, UTF-8), tag-aware truncation, and the Text component's
// runs and preferred-size hook.
#include <gtest/gtest.h>

#include <limits>

#include "UIFixture.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace wm::test {
namespace {

// Runs written compactly: text and "" for untagged, or text and the tag's hex colour.
struct Run {
    const char* text;
    const char* color;
};

struct ParseCase {
    const char* input;
    std::vector<Run> runs;
};

// An untagged run becomes white with tagged false. A colour the parser rejects is reported by
// EXPECT and the run is still added; ASSERT would not compile here, as it returns no value.
std::vector<TextRun> Expand(const std::vector<Run>& runs) {
    std::vector<TextRun> out;
    for (const Run& r : runs) {
        TextRun t{r.text, glm::vec4(1.0f), *r.color != 0};
        if (t.tagged) {
            EXPECT_TRUE(ColorUtility::TryParseHtmlString(r.color, t.color)) << r.color;
        }
        out.push_back(t);
    }
    return out;
}

// After an inner close the outer colour resumes, and neighbouring runs of one colour merge into
// "ab". A close pairs with the nearest open tag, so with two opens and one close only "b" turns
// green and the first tag stays as text.
const ParseCase kParseCases[] = {
    {"", {}},
    {"plain", {{"plain", ""}}},
    {"Cost <color=#FF4357>120</color> gold", {{"Cost ", ""}, {"120", "#FF4357"}, {" gold", ""}}},
    {"<color=#00FF00>a<color=#0000FF80>b</color>c</color>", {{"a", "#00FF00"}, {"b", "#0000FF80"}, {"c", "#00FF00"}}},
    {"<COLOR=#ff4357>x</Color>", {{"x", "#FF4357"}}},
    {"<color=#FF0000>a</color><color=#FF0000>b</color>", {{"ab", "#FF0000"}}},
    // malformed: shown as typed
    {"<color=#FF0000>never closed", {{"<color=#FF0000>never closed", ""}}},
    {"stray</color>close", {{"stray</color>close", ""}}},
    {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", ""}}},
    {"<color=#FFF>short</color>", {{"<color=#FFF>short</color>", ""}}},
    {"<color=red>named</color>", {{"<color=red>named</color>", ""}}},
    {"<color=#FF0000 x", {{"<color=#FF0000 x", ""}}},
    {"<b>bold</b> a < b > c", {{"<b>bold</b> a < b > c", ""}}},
    {"<color=#FF0000>a<color=#00FF00>b</color>", {{"<color=#FF0000>a", ""}, {"b", "#00FF00"}}},
    {"Giá <color=#FF4357>₫5</color>", {{"Giá ", ""}, {"₫5", "#FF4357"}}},
};

TEST(RichTextTest, ParsesColourRunsAndShowsMalformedTagsLiterally) {
    for (const ParseCase& c : kParseCases) {
        std::vector<TextRun> runs;
        RichText::Parse(c.input, runs);
        EXPECT_EQ(runs, Expand(c.runs)) << c.input;
    }
}

TEST(RichTextTest, ColourTextForms) {
    glm::vec4 color(0.0f);
    EXPECT_TRUE(ColorUtility::TryParseHtmlString("#FF8000", color));
    // Six digits leave alpha at 1. Hex 80 is 128, so green is 128/255, about 0.502.
    EXPECT_EQ(color, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_TRUE(ColorUtility::TryParseHtmlString("#00000080", color));
    EXPECT_EQ(color.a, 128.0f / 255.0f);
    for (const char* bad : {"", "#", "FF8000", "#FF80", "#FF80001", "#FF800G"}) {
        // A failed parse must leave the colour as it was. "#FF800G" breaks only at its last digit,
        // which would expose a parser that stores channels as it reads them.
        glm::vec4 kept(0.25f);
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(bad, kept)) << bad;
        EXPECT_EQ(kept, glm::vec4(0.25f)) << bad;
    }
}

TEST(RichTextTest, TruncationKeepsTagsAndClosesThem) {
    const std::string text = "ab<color=#FF0000>cd</color>e";
    EXPECT_EQ(RichText::VisibleLength(text), 5);
    EXPECT_EQ(RichText::StripTags(text), "abcde");
    struct Case {
        int count;
        const char* want;
    };
    // Count 2 stops just before the tag, so no empty pair is left; 3 stops inside it, so the
    // closing tag is added; 9 exceeds the 5 visible characters and gives the whole text.
    for (const Case& c : {Case{0, ""}, Case{2, "ab"}, Case{3, "ab<color=#FF0000>c</color>"},
                          Case{5, "ab<color=#FF0000>cd</color>e"}, Case{9, "ab<color=#FF0000>cd</color>e"}})
        EXPECT_EQ(RichText::Truncate(text, c.count), c.want) << c.count;
    // é takes two bytes in UTF-8, so a cut after two bytes would split it.
    EXPECT_EQ(RichText::Truncate("héllo", 2), "hé") << "cuts between characters, not bytes";
    // 15 characters of tag plus 4 of "open".
    EXPECT_EQ(RichText::VisibleLength("<color=#FF0000>open"), 19) << "an unpaired tag is shown, so it counts";
}

struct TextComponentTest : UIFixture {};

TEST_F(TextComponentTest, RunsFollowTheTextAndTheRichTextSwitch) {
    Text* text = Box(root, "label", {0, 0}, {300, 40})->AddComponent<Text>("<color=#FF4357>9</color> left");
    ASSERT_EQ(text->runs().size(), 2u);
    EXPECT_TRUE(text->runs()[0].tagged);
    EXPECT_FALSE(text->runs()[1].tagged);
    text->SetText("plain");
    EXPECT_EQ(text->runs(), (std::vector<TextRun>{{"plain", glm::vec4(1.0f), false}}));
    text->SetText("<color=#FF4357>9</color>");
    // The switch changes after the text was set, so the runs must reflect it without another
    // SetText.
    text->SetSupportRichText(false);
    EXPECT_EQ(text->runs(), (std::vector<TextRun>{{"<color=#FF4357>9</color>", glm::vec4(1.0f), false}}));
}

TEST_F(TextComponentTest, PreferredSizeUsesTheInstalledMeasure) {
    Text* text = Box(root, "label", {0, 0}, {300, 40})->AddComponent<Text>("abcd");
    text->fontSize = 20;
    // 4 characters x 20 x 0.5 = 40, which holds only while no measure is installed.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 40.0f) << "rough estimate: half an em per character";
    std::vector<float> widths;
    // The measure is static and this one refers to locals, so it must be removed before the test
    // returns.
    Text::SetMeasure([&](const Text& t, float maxWidth) {
        widths.push_back(maxWidth);
        return glm::vec2(float(t.text().size()) * 7.0f, 33.0f);
    });
    glm::vec2 size = text->preferredSize();
    text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    text->preferredSize();
    Text::SetMeasure(nullptr);
    EXPECT_EQ(size, glm::vec2(28, 33));
    float inf = std::numeric_limits<float>::infinity();
    // preferredSize measures twice, first for the width without a limit, then for the height: inf
    // and 300 while wrapping, inf and inf with Overflow.
    EXPECT_EQ(widths, (std::vector<float>{inf, 300.0f, inf, inf})) << "height wraps at the rect width";
}

}  // namespace
}  // namespace wm::test
