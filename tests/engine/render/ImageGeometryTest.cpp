// Image shapes: simple quads, linear and radial fills (covered area and which side), and aspect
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

}  // namespace
}  // namespace wm
