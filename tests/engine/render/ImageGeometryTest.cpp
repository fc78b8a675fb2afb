// Image shapes: simple quads, nine-slice quads, linear and radial fills (covered area and which side), and aspect
// fitting, measured on the triangles ImageGeometry emits.
#include <gtest/gtest.h>

#include "engine/render/ImageGeometry.h"
#include "engine/ui/Image.h"

namespace wm {
namespace {

// A 100 x 100 quad at the origin; uv in the sprite's (0,0) top-left convention.
const std::array<glm::vec2, 4> kQuad{glm::vec2(0, 0), glm::vec2(0, 100), glm::vec2(100, 100), glm::vec2(100, 0)};
const glm::vec4 kUv{0, 0, 1, 1};

float Area(const std::vector<UiVertex>& v) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        glm::vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

glm::vec4 Extent(const std::vector<UiVertex>& v) {  // min x, min y, max x, max y
    glm::vec4 e(1e9f, 1e9f, -1e9f, -1e9f);
    for (const UiVertex& p : v) e = {std::min(e.x, p.position.x), std::min(e.y, p.position.y),
                                     std::max(e.z, p.position.x), std::max(e.w, p.position.y)};
    return e;
}

void ExpectExtent(const std::vector<UiVertex>& v, glm::vec4 expected) {
    glm::vec4 e = Extent(v);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(e[i], expected[i], 1e-3f) << "extent component " << i;
}

std::vector<UiVertex> Shape(const Image& image, float aspect = 0.0f) {
    std::vector<UiVertex> out;
    ImageGeometry::Build(image, kQuad, kUv, aspect, out);
    return out;
}

TEST(ImageGeometryTest, SimpleImageCoversItsQuadWithTheSpriteTopAtTheTop) {
    Image image;
    auto v = Shape(image);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(Area(v), 10000.0f);
    for (const UiVertex& p : v) EXPECT_FLOAT_EQ(p.uv.y, p.position.y > 50 ? 0.0f : 1.0f);
}

struct LinearCase {
    Image::FillMethod method;
    int origin;
    glm::vec4 extent;
};

TEST(ImageGeometryTest, LinearFillsKeepTheFractionOnTheOriginSide) {
    const LinearCase cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, {0, 0, 30, 100}},
        {Image::FillMethod::Horizontal, Image::Right, {70, 0, 100, 100}},
        {Image::FillMethod::Vertical, Image::Bottom, {0, 0, 100, 30}},
        {Image::FillMethod::Vertical, Image::Top, {0, 70, 100, 100}},
    };
    for (const LinearCase& c : cases) {
        Image image;
        image.type = Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.SetFillAmount(0.3f);
        auto v = Shape(image);
        EXPECT_NEAR(Area(v), 3000.0f, 0.5f);
        glm::vec4 e = Extent(v);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(e[i], c.extent[i], 1e-3f) << int(c.method) << "/" << c.origin;
    }
}

TEST(ImageGeometryTest, RadialFillCoversItsShareAtEveryEighth) {
    for (int eighths = 0; eighths <= 8; ++eighths) {
        for (bool clockwise : {true, false}) {
            Image image;
            image.type = Image::Type::Filled;
            image.fillMethod = Image::FillMethod::Radial360;
            image.fillClockwise = clockwise;
            image.SetFillAmount(float(eighths) / 8.0f);
            EXPECT_NEAR(Area(Shape(image)), 10000.0f * float(eighths) / 8.0f, 0.5f) << eighths << " " << clockwise;
        }
    }
}

TEST(ImageGeometryTest, RadialQuarterFromTheBottomSweepsTowardsItsDirection) {
    Image image;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = Image::Radial360Bottom;
    image.SetFillAmount(0.25f);
    image.fillClockwise = true;  // bottom, then left, like a clock hand from six o'clock
    ExpectExtent(Shape(image), {0, 0, 50, 50});
    image.fillClockwise = false;
    ExpectExtent(Shape(image), {50, 0, 100, 50});
    image.fillOrigin = Image::Radial360Top;
    ExpectExtent(Shape(image), {0, 50, 50, 100});
}

TEST(ImageGeometryTest, PreserveAspectFitsTheSpriteCentred) {
    Image image;
    image.preserveAspect = true;
    auto v = Shape(image, 2.0f);  // a sprite twice as wide as tall, in a square
    ExpectExtent(v, {0, 25, 100, 75});
    EXPECT_FLOAT_EQ(Area(v), 5000.0f);
}

// Sliced: a 100 x 60 quad of a sprite with a border of 0.25 of its rect on every side drawn
// 20 screen pixels wide on the left and right, 10 at the bottom and top.
std::vector<UiVertex> Sliced(const std::array<glm::vec2, 4>& quad, glm::vec4 pixels) {
    Image image;
    image.type = Image::Type::Sliced;
    SliceBorder border{glm::vec4(0.25f), pixels};
    std::vector<UiVertex> out;
    ImageGeometry::Build(image, quad, kUv, 0.0f, out, border);
    return out;
}

std::array<glm::vec2, 4> Box(float w, float h) { return {glm::vec2(0, 0), glm::vec2(0, h), glm::vec2(w, h), glm::vec2(w, 0)}; }

// The cell holding the vertex with texture coordinate `uv` strictly inside it: its extent.
glm::vec4 CellAround(const std::vector<UiVertex>& v, glm::vec2 uv) {
    for (std::size_t i = 0; i + 5 < v.size(); i += 6) {
        std::vector<UiVertex> cell(v.begin() + std::ptrdiff_t(i), v.begin() + std::ptrdiff_t(i + 6));
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& p : cell) lo = glm::min(lo, p.uv), hi = glm::max(hi, p.uv);
        if (uv.x > lo.x && uv.x < hi.x && uv.y > lo.y && uv.y < hi.y) return Extent(cell);
    }
    return glm::vec4(-1.0f);
}

TEST(ImageGeometryTest, SlicedKeepsCornersAtTheirBorderSizeAndStretchesTheCentre) {
    auto v = Sliced(Box(100, 60), {20, 10, 20, 10});
    ASSERT_EQ(v.size(), 9u * 6u);
    EXPECT_FLOAT_EQ(Area(v), 6000.0f);
    // uv y runs top-down: (0.1, 0.9) is in the bottom-left corner piece of the texture.
    glm::vec4 bottomLeft = CellAround(v, {0.1f, 0.9f}), topRight = CellAround(v, {0.9f, 0.1f});
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bottomLeft[i], glm::vec4(0, 0, 20, 10)[i], 1e-4f) << i;
        EXPECT_NEAR(topRight[i], glm::vec4(80, 50, 100, 60)[i], 1e-4f) << i;
    }
    glm::vec4 centre = CellAround(v, {0.5f, 0.5f});
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(centre[i], glm::vec4(20, 10, 80, 50)[i], 1e-4f) << i;
    // Nothing is cut further than the nine pieces.
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i].position.x > 20.0f && v[i].position.x < 80.0f) ADD_FAILURE() << "a vertex inside the centre span";
}

TEST(ImageGeometryTest, SlicedShrinksBordersInProportionWhenTheQuadIsSmallerThanThem) {
    struct Case {
        glm::vec2 size;
        glm::vec4 border;
        glm::vec4 bottomLeft;  // expected extent of the bottom-left corner piece
    };
    const Case cases[] = {
        {{30, 60}, {20, 10, 10, 10}, {0, 0, 20, 10}},  // exactly the two borders wide: no centre column
        {{15, 60}, {20, 10, 10, 10}, {0, 0, 10, 10}},  // half of them: each border halves
        {{100, 8}, {20, 12, 20, 4}, {0, 0, 20, 6}},    // lower than bottom + top: 12:4 kept
    };
    for (const Case& c : cases) {
        auto v = Sliced(Box(c.size.x, c.size.y), c.border);
        EXPECT_NEAR(Area(v), c.size.x * c.size.y, 1e-2f);
        glm::vec4 e = Extent(v);
        EXPECT_NEAR(e.z, c.size.x, 1e-4f);
        EXPECT_NEAR(e.w, c.size.y, 1e-4f);
        glm::vec4 corner = CellAround(v, {0.1f, 0.9f});
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(corner[i], c.bottomLeft[i], 1e-4f) << c.size.x << "x" << c.size.y << " " << i;
        for (std::size_t i = 0; i + 2 < v.size(); i += 3) {  // no piece turned inside out
            glm::vec2 a = v[i + 1].position - v[i].position, b = v[i + 2].position - v[i].position;
            EXPECT_LT(a.x * b.y - a.y * b.x, 0.0f);
        }
    }
}

TEST(ImageGeometryTest, SlicedWithoutABorderOrAnotherTypeDrawsOneQuad) {
    EXPECT_EQ(Sliced(Box(100, 60), glm::vec4(0.0f)).size(), 6u);
    Image simple;
    std::vector<UiVertex> out;
    ImageGeometry::Build(simple, Box(100, 60), kUv, 0.0f, out, SliceBorder{glm::vec4(0.25f), glm::vec4(20.0f)});
    EXPECT_EQ(out.size(), 6u);
}

TEST(ImageGeometryTest, ASliceBorderScalesWithTheSpritesNativeSizeAndTheScreen) {
    struct Case {
        glm::vec2 texels, native;
        float screenPerUnit;
        float left;  // screen pixels of a 32-texel left border
    };
    const Case cases[] = {
        {{128, 128}, {0, 0}, 1.0f, 32.0f},     // one canvas unit per texture pixel
        {{128, 128}, {128, 128}, 2.0f, 64.0f}, // drawn on a screen twice the canvas
        {{128, 128}, {64, 64}, 1.0f, 16.0f},   // a texture painted at twice its native size
    };
    for (const Case& c : cases) {
        SliceBorder b = SliceBorder::Of({32, 8, 32, 8}, c.texels, c.native, c.screenPerUnit);
        EXPECT_FLOAT_EQ(b.pixels.x, c.left);
        EXPECT_FLOAT_EQ(b.pixels.y, c.left / 4.0f);
        EXPECT_FLOAT_EQ(b.uv.x, 0.25f);
        EXPECT_FLOAT_EQ(b.uv.w, 8.0f / 128.0f);
    }
    EXPECT_EQ(SliceBorder::Of({32, 8, 32, 8}, {0, 0}, {0, 0}, 1.0f).pixels, glm::vec4(0.0f));
}

}  // namespace
}  // namespace wm
