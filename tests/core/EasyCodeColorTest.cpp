// Colour texts: HTML "#RRGGBB", and the eight-digit RRGGBBAA form both ways.
#include <gtest/gtest.h>

#include "core/EasyCode.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

// Checks EasyCode's colour conversions in both directions. Parsed colours are compared channel by
// channel within 1e-6 of byte / 255, so a failure names the text and the channel, while written
// hex is compared as exact text. A text that cannot be read must give opaque white and one
// warning, which a LogCapture counts.
void ExpectColor(const glm::vec4& got, const glm::vec4& want, const std::string& what) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-6f) << what << " channel " << i;
}

TEST(EasyCodeColorTest, HtmlColoursReadWithFullAlpha) {
    ExpectColor(EasyCode::HtmlStringRGB("#FF4357"), {1.0f, 67 / 255.0f, 87 / 255.0f, 1.0f}, "#FF4357");
    ExpectColor(EasyCode::HtmlStringRGB("#F9F0D3"), {249 / 255.0f, 240 / 255.0f, 211 / 255.0f, 1.0f}, "#F9F0D3");
}

TEST(EasyCodeColorTest, HexTextsBothWays) {
    EXPECT_EQ(EasyCode::ColorToHex({1.0f, 0.5f, 0.0f, 1.0f}), "FF8000FF");  // 127.5 rounds to 128
    EXPECT_EQ(EasyCode::ColorToHex({2.0f, -1.0f, 0.2f, 0.0f}), "FF003300");  // out of range clamps
    ExpectColor(EasyCode::HexToColor("FF435780"), {1.0f, 67 / 255.0f, 87 / 255.0f, 128 / 255.0f}, "FF435780");
    ExpectColor(EasyCode::HexToColor("ff4357"), {1.0f, 67 / 255.0f, 87 / 255.0f, 1.0f}, "ff4357");
    // Going through floats and back must lose nothing: AB is 171, read as 171 / 255 and rounded to
    // 171 again.
    for (const char* hex : {"12AB34CD", "00000000", "FFFFFFFF"})
        EXPECT_EQ(EasyCode::ColorToHex(EasyCode::HexToColor(hex)), hex);
}

TEST(EasyCodeColorTest, ABadColourTextWarnsAndGivesWhite) {
    LogCapture log;
    for (const char* text : {"", "FF4357", "#FF43", "#GG4357", "red"})
        ExpectColor(EasyCode::HtmlStringRGB(text), glm::vec4(1.0f), text);
    // The '#' separates the two forms: "#FF4357" is good above and bad here.
    for (const char* text : {"", "#FF4357", "FF43", "FF4357ZZ"}) ExpectColor(EasyCode::HexToColor(text), glm::vec4(1.0f), text);
    // Five HTML texts and four hex texts, one warning each.
    EXPECT_EQ(log.Count(LogLevel::Warning), 9) << log.Dump();
}

}  // namespace
}  // namespace wm::test
