// Clipping UI triangles to a scroll view's rect: shapes inside, outside, across an edge, over a
// corner, rotated and from a radial fill, checked for the area kept, the corners staying in the
// rect, uv and colour following the cut, and the winding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/ImageGeometry.h"
#include "engine/render/UiClip.h"
#include "engine/ui/Image.h"

namespace wm {
namespace {

const glm::vec4 kCornerColors[3] = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0}};

float SignedArea(const UiDrawVertex& a, const UiDrawVertex& b, const UiDrawVertex& c) {
    glm::vec2 u = b.position - a.position, v = c.position - a.position;
    return (u.x * v.y - u.y * v.x) * 0.5f;
}

// The triangles of an image's shape, each corner a colour of its own, so the cut shows whether
// colour follows it.
std::vector<UiTriangle> Triangles(const Image& image, const std::array<glm::vec2, 4>& corners) {
    std::vector<UiVertex> shape;
    ImageGeometry::Build(image, corners, {0, 0, 1, 1}, 0.0f, shape);
    std::vector<UiTriangle> out;
    for (std::size_t i = 0; i + 2 < shape.size(); i += 3) {
        UiTriangle t;
        for (std::size_t k = 0; k < 3; ++k) t[k] = {shape[i + k].position, shape[i + k].uv, kCornerColors[k]};
        out.push_back(t);
    }
    return out;
}

std::array<glm::vec2, 4> Box(glm::vec2 lo, glm::vec2 hi) { return {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}}; }

// A square of side `side` about `centre`, turned by `degrees`.
std::array<glm::vec2, 4> Turned(glm::vec2 centre, float side, float degrees) {
    const float a = glm::radians(degrees);
    const glm::vec2 right = glm::vec2(std::cos(a), std::sin(a)) * side * 0.5f, up(-right.y, right.x);
    return {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
}

// What the source triangle holds at a point of its plane (uv and colour are affine over it).
UiDrawVertex Interpolated(const UiTriangle& t, glm::vec2 p) {
    const float whole = SignedArea(t[0], t[1], t[2]);
    const UiDrawVertex at{p, {}, {}};
    const float w0 = SignedArea(at, t[1], t[2]) / whole, w1 = SignedArea(t[0], at, t[2]) / whole, w2 = 1.0f - w0 - w1;
    return {p, t[0].uv * w0 + t[1].uv * w1 + t[2].uv * w2, t[0].color * w0 + t[1].color * w1 + t[2].color * w2};
}

struct Case {
    std::string name;
    std::vector<UiTriangle> shape;
    Rect clip;
    float keptArea;
};

Image Simple() { return Image(); }

Image RadialFill(float amount) {
    Image image;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    image.fillOrigin = Image::Radial360Top;
    image.fillClockwise = true;
    image.SetFillAmount(amount);
    return image;
}

TEST(UiClipTest, KeepsExactlyThePartInsideWithUvColourAndWindingFollowingTheCut) {
    const float leg = 100.0f - 50.0f * std::sqrt(2.0f);  // of each corner a turned square loses to the box
    const Case cases[] = {
        {"inside", Triangles(Simple(), Box({20, 20}, {60, 50})), {10, 10, 100, 100}, 1200.0f},
        {"on the edges", Triangles(Simple(), Box({10, 10}, {110, 110})), {10, 10, 100, 100}, 10000.0f},
        {"outside", Triangles(Simple(), Box({120, 20}, {160, 50})), {10, 10, 100, 100}, 0.0f},
        {"across the left edge", Triangles(Simple(), Box({-30, 20}, {30, 60})), {0, 0, 100, 100}, 1200.0f},
        {"across the top edge", Triangles(Simple(), Box({20, 80}, {60, 140})), {0, 0, 100, 100}, 800.0f},
        {"over a corner", Triangles(Simple(), Box({80, 70}, {130, 130})), {0, 0, 100, 100}, 600.0f},
        {"larger on every side", Triangles(Simple(), Box({-50, -50}, {150, 150})), {0, 0, 100, 100}, 10000.0f},
        {"turned 45 degrees", Triangles(Simple(), Turned({50, 50}, 100, 45)), {0, 0, 100, 100},
         10000.0f - 2.0f * leg * leg},
        {"turned 30 degrees, half out", Triangles(Simple(), Turned({0, 50}, 40, 30)), {0, 0, 100, 100}, 800.0f},
        // A quarter sweep from the top fills the top-right quarter, [50,100] x [50,100].
        {"radial fill", Triangles(RadialFill(0.25f), Box({0, 0}, {100, 100})), {0, 60, 75, 40}, 1000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float kept = 0.0f;
        for (const UiTriangle& source : c.shape) {
            std::vector<UiDrawVertex> out;
            UiClip::Triangle(source, c.clip, out);
            ASSERT_EQ(out.size() % 3, 0u);
            for (const UiDrawVertex& v : out) {
                EXPECT_TRUE(c.clip.Contains(v.position)) << v.position.x << "," << v.position.y;
                const UiDrawVertex expected = Interpolated(source, v.position);
                for (int k = 0; k < 2; ++k) EXPECT_NEAR(v.uv[k], expected.uv[k], 1e-4f);
                for (int k = 0; k < 4; ++k) EXPECT_NEAR(v.color[k], expected.color[k], 1e-4f);
            }
            const float sourceArea = SignedArea(source[0], source[1], source[2]);
            for (std::size_t i = 0; i < out.size(); i += 3) {
                const float area = SignedArea(out[i], out[i + 1], out[i + 2]);
                EXPECT_GE(area * sourceArea, 0.0f) << "turned inside out";
                kept += std::abs(area);
            }
        }
        EXPECT_NEAR(kept, c.keptArea, 0.05f);
    }
}

TEST(UiClipTest, ATriangleWhollyInsideIsPassedOnUnchanged) {
    const UiTriangle t{UiDrawVertex{{10, 10}, {0, 1}, kCornerColors[0]}, UiDrawVertex{{10, 40}, {0, 0}, kCornerColors[1]},
                       UiDrawVertex{{30, 40}, {1, 0}, kCornerColors[2]}};
    std::vector<UiDrawVertex> out;
    UiClip::Triangle(t, {0, 0, 100, 100}, out);
    ASSERT_EQ(out.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(out[k].position, t[k].position);
        EXPECT_EQ(out[k].uv, t[k].uv);
        EXPECT_EQ(out[k].color, t[k].color);
    }
}

TEST(UiClipTest, EveryNewCornerLiesExactlyOnTheClipEdge) {
    // Odd coordinates, whose cuts would land a hair off the edge if they were only interpolated.
    const UiTriangle t{UiDrawVertex{{-0.3f, 0.1f}, {}, {}}, UiDrawVertex{{33.7f, 90.3f}, {}, {}},
                       UiDrawVertex{{71.9f, 3.3f}, {}, {}}};
    const Rect clip{0.1f, 2.7f, 49.3f, 60.9f};
    std::vector<UiDrawVertex> out;
    UiClip::Triangle(t, clip, out);
    ASSERT_FALSE(out.empty());
    for (const UiDrawVertex& v : out) {
        if (v.position == t[0].position || v.position == t[1].position || v.position == t[2].position) continue;
        const glm::vec2 lo = clip.min(), hi = clip.max();
        EXPECT_TRUE(v.position.x == lo.x || v.position.x == hi.x || v.position.y == lo.y || v.position.y == hi.y)
            << v.position.x << "," << v.position.y;
        EXPECT_TRUE(clip.Contains(v.position)) << v.position.x << "," << v.position.y;
    }
}

}  // namespace
}  // namespace wm
