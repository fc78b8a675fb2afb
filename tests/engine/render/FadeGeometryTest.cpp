// Shades drawn from vertex colours: the alpha bilinear sampling of the ramp's texels gives (the
// ramp between the outer texel centres, the fade to the clear padding at every side), and the
// triangles that carry it over the whole quad.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FadeGeometry.h"

namespace wm {
namespace {

// The HUD's shade: 4 x 64 texels, opaque at the top to clear at the bottom.
const glm::vec2 kTexels(4.0f, 64.0f), kRamp(1.0f, 0.0f);

TEST(FadeGeometryTest, AlphaFollowsTheSampledTexels) {
    struct Case {
        const char* where;
        glm::vec2 texel;
        float alpha;
    };
    const float row0 = 1.0f - 0.5f / 64.0f, lastRow = 0.5f / 64.0f;
    const Case cases[] = {
        {"middle", {2.0f, 32.0f}, 0.5f},
        {"first texel centre", {2.0f, 0.5f}, row0},
        {"top edge: half the padding", {2.0f, 0.0f}, 0.5f * row0},
        {"bottom edge", {2.0f, 64.0f}, 0.5f * lastRow},
        {"left edge", {0.0f, 32.0f}, 0.25f},
        {"a quarter texel in from the right", {3.75f, 32.0f}, 0.75f * 0.5f},
        {"top-left corner", {0.0f, 0.0f}, 0.25f * row0},
    };
    for (const Case& c : cases) EXPECT_NEAR(FadeGeometry::AlphaAt(c.texel, kTexels, kRamp), c.alpha, 1e-5f) << c.where;
}

TEST(FadeGeometryTest, TrianglesCoverTheQuadWithTheSampledAlphaAtEveryCorner) {
    const std::array<glm::vec2, 4> quad{glm::vec2(-20, 980), glm::vec2(-20, 1280), glm::vec2(740, 1280),
                                        glm::vec2(740, 980)};
    const glm::vec4 color(0.1f, 0.12f, 0.26f, 0.45f);
    std::vector<UiDrawVertex> out;
    FadeGeometry::Build(quad, kTexels, kRamp, color, out);
    ASSERT_EQ(out.size() % 3, 0u);
    float area = 0.0f;
    for (std::size_t i = 0; i < out.size(); i += 3) {
        glm::vec2 a = out[i + 1].position - out[i].position, b = out[i + 2].position - out[i].position;
        const float twice = a.x * b.y - a.y * b.x;
        EXPECT_LT(twice, 0.0f) << "wound as the image shapes are";
        area += std::abs(twice) * 0.5f;
    }
    EXPECT_NEAR(area, 760.0f * 300.0f, 1.0f);
    for (const UiDrawVertex& v : out) {
        const glm::vec2 texel((v.position.x + 20.0f) / 760.0f * kTexels.x, (1280.0f - v.position.y) / 300.0f * kTexels.y);
        EXPECT_EQ(glm::vec3(v.color), glm::vec3(color));
        EXPECT_NEAR(v.color.a, color.a * FadeGeometry::AlphaAt(texel, kTexels, kRamp), 1e-4f);
    }
}

}  // namespace
}  // namespace wm
