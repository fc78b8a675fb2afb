// Text layout on the game's real font chain: no missing glyphs in any of the eleven languages
// (samples and every text of the language table), font fallback, wrapping, alignment, colour
// runs, truncation, best fit and the layout cache.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "CsvReader.h"
#include "engine/render/FontChain.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayoutCache.h"
#include "engine/render/TextLayouter.h"
#include "engine/store/LogCapture.h"

namespace wm {
namespace {

// Lays out strings in many scripts on the default font families and checks the resulting
// TextLayout: glyph and line counts, chosen faces, pen positions, size and colours. One font chain
// is opened before the first test and deleted after the last, and the tests read it through a
// shared static pointer. Most tests go through Lay, which makes a new TextLayouter for each call,
// so nothing a layouter remembers passes between calls. The tests of once-only logging, caching
// and atlas packing hold their own object across calls, because what it remembers is what they
// check.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The suite takes ownership as a raw pointer here, and TearDownTestSuite must delete it.
        fonts_ = FontChain::Open(FontChain::DefaultFamilies(), error).release();
        ASSERT_NE(fonts_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
    }
    // A fatal failure here skips the test body, so no test dereferences a null chain when opening
    // the fonts failed.
    void SetUp() override { ASSERT_NE(fonts_, nullptr); }

    TextLayout Lay(std::string_view text, TextLayoutSettings s = {}) { return TextLayouter(*fonts_).Layout(text, s); }
    static TextLayoutSettings Box(float w, float h, TextAnchor a = TextAnchor::UpperLeft) {
        TextLayoutSettings s;
        s.box = {w, h};
        s.alignment = a;
        return s;
    }
    // Gives where the glyph's ink ends, not where its advance ends: pen, plus left bearing, plus
    // bitmap width (rect.z). The glyph has to be fetched at the layout's own pixelSize, or the
    // bitmap would not match the pen positions.
    float RightEdge(const TextLayout& l, const LaidGlyph& g) {
        GlyphAtlas atlas(*fonts_);
        const AtlasGlyph& a = atlas.Get(g.face, g.glyph, l.pixelSize);
        return g.pen.x + float(a.bearing.x + a.rect.z);
    }

    static FontChain* fonts_;
};
FontChain* TextLayoutTest::fonts_ = nullptr;

struct Sample {
    const char* language;
    const char* text;
};

const Sample kSamples[] = {
    {"Chinese (simplified)", "欢迎来到小镇！建造商店，赚取金币，升级你的街道。"},
    {"Chinese (traditional)", "歡迎來到小鎮！建造商店，賺取金幣，升級你的街道。"},
    {"English", "Welcome to town! Build shops, earn gold and grow your street."},
    {"Korean", "마을에 오신 것을 환영합니다! 가게를 짓고 골드를 모으세요."},
    {"Japanese", "町へようこそ！お店を建てて、ゴールドを稼ごう。"},
    {"Vietnamese", "Chào mừng đến thị trấn! Xây cửa hàng, kiếm vàng và mở rộng phố."},
    {"Thai", "ยินดีต้อนรับสู่เมือง! สร้างร้านค้า หาทอง และขยายถนนของคุณ"},
    {"Spanish", "¡Bienvenido al pueblo! Construye tiendas, gana oro y haz crecer tu calle."},
    {"Portuguese", "Bem-vindo à cidade! Construa lojas, ganhe ouro e faça sua rua crescer."},
    {"German", "Willkommen in der Stadt! Baue Läden, verdiene Gold und lass deine Straße wachsen."},
    {"Russian", "Добро пожаловать в город! Стройте магазины, зарабатывайте золото."},
};

TEST_F(TextLayoutTest, ElevenLanguagesShapeWithoutMissingGlyphs) {
    for (const Sample& s : kSamples) {
        TextLayout l = Lay(s.text, Box(400, 400));
        EXPECT_EQ(l.missingGlyphs, 0) << s.language << ": " << s.text;
        // Guards against a layout that drops the text and so reports nothing missing.
        EXPECT_GT(l.glyphs.size(), 10u) << s.language;
    }
}

TEST_F(TextLayoutTest, EveryTextOfTheLanguageTableHasItsGlyphs) {
    const char* root = std::getenv("WM_SOURCE_DIR");
    ASSERT_NE(root, nullptr) << "CTest sets WM_SOURCE_DIR";
    // Binary mode hands the reader the file's bytes without newline translation.
    std::ifstream file(std::filesystem::path(root) / "data" / "tables" / "language.csv", std::ios::binary);
    ASSERT_TRUE(file) << "language.csv";
    std::stringstream text;
    text << file.rdbuf();
    tablelib::CsvDocument doc;
    tablelib::Diagnostics diags;
    ASSERT_TRUE(tablelib::ReadCsv(text.str(), "language.csv", doc, diags));
    // A table with only its header would let the loops below pass without checking a text.
    ASSERT_GT(doc.records.size(), 1u);
    const auto& header = doc.records.front().cells;
    int checked = 0;
    // Row 0 is the header, used only to name the column in a failure; column 0 is not laid out.
    for (std::size_t r = 1; r < doc.records.size(); ++r)
        for (std::size_t c = 1; c < doc.records[r].cells.size(); ++c) {
            const std::string& cell = doc.records[r].cells[c].text;
            EXPECT_EQ(Lay(cell, Box(600, 600)).missingGlyphs, 0)
                << header[c].text << " line " << doc.records[r].line << ": " << cell;
            ++checked;
        }
    // Averages at least eleven texts to a data row: 100 rows need 1100 cells checked, so short
    // rows show up here.
    EXPECT_GE(checked, int(11 * (doc.records.size() - 1)));
}

TEST_F(TextLayoutTest, AMissingFontIsOneLineNamingIt) {
    std::string error;
    // The made-up family comes second, so the error has to name the one that failed and not simply
    // the first in the list.
    EXPECT_EQ(FontChain::Open({"Noto Sans", "Wendlemark Imaginary Sans"}, error), nullptr);
    EXPECT_NE(error.find("\"Wendlemark Imaginary Sans\""), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(TextLayoutTest, CharactersNoFontHasAreCounted) {
    // The four escaped bytes are one code point, so a count of 1 also shows that characters are
    // counted, not bytes.
    EXPECT_EQ(Lay("ok \xF4\x8F\xBF\xBD ok").missingGlyphs, 1);  // U+10FFFD, a private-use code point
}

TEST_F(TextLayoutTest, EachMissingCharacterIsLoggedOnceAndCountedEveryTime) {
    test::LogCapture log;
    // One layouter serves all the calls, since Lay would make a new one each time and lose what
    // was already logged.
    TextLayouter layouter(*fonts_);
    // U+10FFFD twice and U+10FFFC once; the second layout repeats them.
    const char* text = "a \xF4\x8F\xBF\xBD \xF4\x8F\xBF\xBD \xF4\x8F\xBF\xBC";
    EXPECT_EQ(layouter.Layout(text, Box(400, 100)).missingGlyphs, 3);
    // The other width asks for a different layout of the same text; its count is again the full 3.
    EXPECT_EQ(layouter.Layout(text, Box(200, 100)).missingGlyphs, 3);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"U+10FFFD"}), 1) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Warning, {"U+10FFFC"}), 1) << log.Dump();
    EXPECT_EQ(layouter.Layout("plain text", Box(400, 100)).missingGlyphs, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.Dump();
}

TEST_F(TextLayoutTest, EachCharacterTakesTheFirstFontThatHasIt) {
    TextLayout l = Lay("A你ก", Box(300, 100));
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_EQ(fonts_->family(l.glyphs[0].face), "Noto Sans");
    EXPECT_EQ(fonts_->family(l.glyphs[1].face), "WenQuanYi Micro Hei");
    EXPECT_EQ(fonts_->family(l.glyphs[2].face), "Noto Sans Thai");
}

TEST_F(TextLayoutTest, ThaiMarksStayWithTheirBaseAndStackAboveIt) {
    // Three code points in one cluster; a mark taken from another font would be shaped apart from
    // its base.
    TextLayout l = Lay("กิ่", Box(300, 100));  // base, vowel above, tone mark above
    ASSERT_EQ(l.glyphs.size(), 3u);
    for (const LaidGlyph& g : l.glyphs) EXPECT_EQ(fonts_->family(g.face), "Noto Sans Thai");
    EXPECT_EQ(l.lineCount, 1);
}

TEST_F(TextLayoutTest, WrappingKeepsLinesInsideTheBox) {
    const char* text = "Build shops along the street and watch the customers walk by";
    // English can break at spaces, but the Chinese and Thai strings have none, so their breaks
    // must be found between characters or words.
    struct Case {
        const char* text;
        float width;
    } cases[] = {{text, 180.0f}, {"欢迎来到小镇建造商店赚取金币升级你的街道", 150.0f}, {"ยินดีต้อนรับสู่เมืองสร้างร้านค้าหาทอง", 150.0f}};
    for (const Case& c : cases) {
        TextLayout l = Lay(c.text, Box(c.width, 1000));
        EXPECT_GT(l.lineCount, 1) << c.text;
        EXPECT_LE(l.size.x, c.width) << c.text;
        // Ink may reach slightly past the advance width, hence the 2 pixels of slack that size.x
        // does not get.
        for (const LaidGlyph& g : l.glyphs) EXPECT_LE(RightEdge(l, g), c.width + 2.0f) << c.text;
    }
    TextLayoutSettings one = Box(180, 1000);
    one.wrap = false;
    EXPECT_EQ(Lay(text, one).lineCount, 1);
}

TEST_F(TextLayoutTest, NewlinesStartLinesAndAlignmentPlacesThem) {
    TextLayout l = Lay("one\ntwo\nthree", Box(300, 300));
    EXPECT_EQ(l.lineCount, 3);
    TextLayout right = Lay("gold", Box(300, 100, TextAnchor::MiddleRight));
    EXPECT_NEAR(right.glyphs.front().pen.x + right.size.x, 300.0f, 1.0f);
    TextLayout centre = Lay("gold", Box(300, 100, TextAnchor::MiddleCenter));
    // The free width is split evenly: a text 60 wide would start at (300 - 60) / 2 = 120.
    EXPECT_NEAR(centre.glyphs.front().pen.x, (300.0f - centre.size.x) / 2.0f, 1.0f);
    TextLayout lower = Lay("gold", Box(300, 100, TextAnchor::LowerLeft));
    TextLayout upper = Lay("gold", Box(300, 100, TextAnchor::UpperLeft));
    // Pen y grows downwards, so the gap between the two is the box height less the text height.
    EXPECT_NEAR(lower.glyphs.front().pen.y - upper.glyphs.front().pen.y, 100.0f - upper.size.y, 1.0f);
}

TEST_F(TextLayoutTest, ColourTagsColourTheirGlyphsOnly) {
    TextLayout l = Lay("a<color=#FF4357>b</color>c", Box(300, 100));
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_FALSE(l.glyphs[0].tagged);
    EXPECT_TRUE(l.glyphs[1].tagged);
    EXPECT_NEAR(l.glyphs[1].color.r, 1.0f, 1e-3f);
    // 0x43 is 67, so green is 67 / 255, about 0.263.
    EXPECT_NEAR(l.glyphs[1].color.g, 0x43 / 255.0f, 1e-3f);
    EXPECT_FALSE(l.glyphs[2].tagged);
    TextLayoutSettings plain = Box(600, 100);
    plain.richText = false;
    // One glyph per typed character: 3 letters, 15 for the opening tag and 8 for the closing one
    // make 26.
    EXPECT_EQ(Lay("a<color=#FF4357>b</color>c", plain).glyphs.size(), 26u) << "tags shown as typed";
}

TEST_F(TextLayoutTest, TruncationDropsLinesThatDoNotFitAndBestFitShrinks) {
    const char* text = "one two three four five six seven eight nine ten eleven twelve";
    TextLayoutSettings s = Box(120, 80);
    // Only whole lines count: with a line height of 33, 80 / 33 = 2.4 gives 2 lines. Box leaves
    // pixelSize at its default, which must be 28 for this to hold.
    EXPECT_EQ(Lay(text, s).lineCount, int(80.0f / fonts_->Metrics(28).lineHeight));
    s.bestFit = true;
    TextLayout fit = Lay(text, s);
    EXPECT_LT(fit.pixelSize, 28);
    EXPECT_LE(fit.size.y, 80.0f);
    EXPECT_LE(fit.size.x, 120.0f);
    EXPECT_EQ(fit.glyphs.size(), Lay(text, Box(120, 1000)).glyphs.size()) << "everything shows";
}

// A one-line label that is too long even at its smallest size breaks into lines when its box is
// tall enough for them, and stays on one line (shrunk as far as it may) when it is not.
TEST_F(TextLayoutTest, AOneLineLabelTooLongAtItsFloorWrapsWhereItsBoxIsTallEnough) {
    const char* text = "Показывать полоски покупателей";
    TextLayoutSettings s = Box(300, 60);
    s.wrap = false;
    s.bestFit = true;
    s.pixelSize = 34;
    s.minPixelSize = 20;
    const TextLayout two = Lay(text, s);
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_LE(two.size.x, 300.0f);
    EXPECT_LE(two.size.y, 60.5f);
    EXPECT_GE(two.pixelSize, 20);
    // Two lines at the 20 pixel floor need about 40, more than the 34 available.
    s.box = {300, 34};
    const TextLayout one = Lay(text, s);
    EXPECT_EQ(one.lineCount, 1) << "no room for a second line";
    EXPECT_EQ(one.pixelSize, 20);
    s.box = {600, 60};
    EXPECT_EQ(Lay(text, s).pixelSize, 34) << "a label that fits is left alone";
    EXPECT_EQ(Lay(text, s).lineCount, 1);
}

TEST_F(TextLayoutTest, CacheShapesAnUnchangedTextOnce) {
    TextLayoutCache cache(*fonts_);
    const TextLayout& first = cache.Get("12.5K", Box(200, 50));
    const TextLayout& again = cache.Get("12.5K", Box(200, 50));
    // Equal addresses show that the second call returned the stored layout, not an equal copy.
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(cache.misses(), 1u);
    EXPECT_EQ(cache.hits(), 1u);
    cache.Get("12.6K", Box(200, 50));
    EXPECT_EQ(cache.misses(), 2u);
    // With no Get in between, 300 trims take every entry past the limit of 120. The references
    // taken above dangle after this loop.
    for (int frame = 0; frame < 300; ++frame) cache.Trim(120);
    EXPECT_EQ(cache.size(), 0u) << "unused layouts are dropped";
}

TEST_F(TextLayoutTest, AtlasPacksGlyphsWithoutOverlap) {
    // At 40 pixels about three glyphs fit each way on a 128 page, roughly nine in all, so fourteen
    // need a second page.
    GlyphAtlas atlas(*fonts_, 128);
    // The characters are all different, because a repeated one could come back with the same
    // rectangle and count as an overlap. Only the faces and glyph ids are used; the atlas is asked
    // for its own size.
    TextLayout l = Lay("欢迎来到小镇建造商店赚取金币", Box(1000, 100));
    std::vector<AtlasGlyph> placed;
    for (const LaidGlyph& g : l.glyphs) placed.push_back(atlas.Get(g.face, g.glyph, 40));
    EXPECT_GT(atlas.pageCount(), 1) << "a small page fills and a second one opens";
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const auto& a = placed[i].rect;
            const auto& b = placed[j].rect;
            // Rectangles are x, y, width, height. Touching edges count as apart, and glyphs on
            // different pages cannot collide.
            bool apart = placed[i].page != placed[j].page || a.x + a.z <= b.x || b.x + b.z <= a.x || a.y + a.w <= b.y ||
                         b.y + b.w <= a.y;
            EXPECT_TRUE(apart) << i << " and " << j;
        }
}

}  // namespace
}  // namespace wm
