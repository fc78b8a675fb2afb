// The vector painter on small bitmaps: coverage at shape edges, source-over compositing of
// straight colours, gradient end points, fill rules, strokes, clips, blur and edge bleeding.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/VectorPainter.h"

namespace wm {
namespace {

float Alpha(const Bitmap& b, int x, int y) { return float(b.At(x, y).a) / 255.0f; }

float TotalAlpha(const Bitmap& b) {
    float sum = 0.0f;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) sum += Alpha(b, x, y);
    return sum;
}

const glm::vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

TEST(VectorPainterTest, ARectangleOnPixelEdgesCoversWholePixelsOnly) {
    Bitmap b(8, 8);
    VectorPainter(b).Fill(Path().Rect({2, 2}, {6, 5}), kRed);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            bool inside = x >= 2 && x < 6 && y >= 2 && y < 5;
            EXPECT_EQ(b.At(x, y), inside ? glm::u8vec4(255, 0, 0, 255) : glm::u8vec4(0)) << x << "," << y;
        }
}

TEST(VectorPainterTest, EdgePixelsAreCoveredByTheFractionInside) {
    struct Case {
        glm::vec2 min, max;
        glm::ivec2 pixel;
        float coverage;
    };
    const Case cases[] = {
        {{1.5f, 0}, {4, 4}, {1, 1}, 0.5f},     // a vertical edge through the middle of a column
        {{1.25f, 0}, {4, 4}, {1, 1}, 0.75f},   // a quarter outside
        {{0, 0.5f}, {4, 4}, {1, 0}, 0.5f},     // a horizontal edge half way down a row (sub-rows)
        {{1.5f, 1.5f}, {4, 4}, {1, 1}, 0.25f}, // a corner: half of a half
    };
    for (const Case& c : cases) {
        Bitmap b(6, 6);
        VectorPainter(b).Fill(Path().Rect(c.min, c.max), kRed);
        EXPECT_NEAR(Alpha(b, c.pixel.x, c.pixel.y), c.coverage, 1.0f / 255.0f + 1e-3f) << c.min.x << "," << c.min.y;
    }
}

TEST(VectorPainterTest, ACircleCoversItsAreaAndIsSymmetric) {
    Bitmap b(40, 40);
    VectorPainter(b).Circle({20, 20}, 12.3f, kRed);
    EXPECT_NEAR(TotalAlpha(b), 3.14159265f * 12.3f * 12.3f, 3.0f);
    EXPECT_EQ(b.At(20, 20).a, 255);
    EXPECT_EQ(b.At(0, 0).a, 0);
    // Mirrored across either axis the coverage is the same; across the diagonal it differs only
    // by the sampling of four sub-rows against exact coverage along a row.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            EXPECT_NEAR(b.At(x, y).a, b.At(39 - x, y).a, 2) << x << "," << y;
            EXPECT_NEAR(b.At(x, y).a, b.At(x, 39 - y).a, 2) << x << "," << y;
            EXPECT_NEAR(b.At(x, y).a, b.At(y, x).a, 40) << x << "," << y;
        }
    // The rim is soft: some pixels are partly covered.
    int partial = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) partial += b.At(x, y).a > 10 && b.At(x, y).a < 245;
    EXPECT_GT(partial, 40);
}

TEST(VectorPainterTest, SourceOverOfStraightColours) {
    Bitmap b(1, 1);
    VectorPainter p(b);
    p.Fill(Path().Rect({0, 0}, {1, 1}), glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(b.At(0, 0), glm::u8vec4(0, 0, 255, 128));  // on transparent: the colour itself
    p.Fill(Path().Rect({0, 0}, {1, 1}), glm::vec4(1, 0, 0, 0.5f));
    // alpha 0.5 + 0.5 * 0.5 = 0.75; colour (red 0.5 + blue 0.25) / 0.75
    glm::u8vec4 c = b.At(0, 0);
    EXPECT_NEAR(c.a, 191, 1);
    EXPECT_NEAR(c.r, 170, 1);
    EXPECT_NEAR(c.b, 85, 1);
    p.Fill(Path().Rect({0, 0}, {1, 1}), kRed);
    EXPECT_EQ(b.At(0, 0), glm::u8vec4(255, 0, 0, 255));  // opaque covers all
    Bitmap half(2, 1, {0, 0, 255, 255});
    VectorPainter(half).Fill(Path().Rect({0.5f, 0}, {1, 1}), kRed);  // half a pixel of red on blue
    EXPECT_NEAR(half.At(0, 0).r, 128, 1);
    EXPECT_NEAR(half.At(0, 0).b, 127, 1);
    EXPECT_EQ(half.At(0, 0).a, 255);
    EXPECT_EQ(half.At(1, 0), glm::u8vec4(0, 0, 255, 255));
}

TEST(VectorPainterTest, GradientsReachTheirEndColoursAndClampBeyond) {
    Paint linear = Paint::Linear({10, 0}, kRed, {30, 0}, kBlue);
    EXPECT_EQ(linear.At({10, 5}), kRed);
    EXPECT_EQ(linear.At({30, 5}), kBlue);
    EXPECT_EQ(linear.At({0, 0}), kRed);
    EXPECT_EQ(linear.At({50, 0}), kBlue);
    EXPECT_EQ(linear.At({20, 99}), glm::vec4(0.5f, 0, 0.5f, 1));
    Paint radial = Paint::Radial({5, 5}, 10, kRed, glm::vec4(1, 0, 0, 0));
    EXPECT_EQ(radial.At({5, 5}), kRed);
    EXPECT_FLOAT_EQ(radial.At({11, 13}).a, 0.0f);  // distance 10
    EXPECT_FLOAT_EQ(radial.At({10, 5}).a, 0.5f);

    Bitmap b(40, 1);
    VectorPainter(b).Fill(Path().Rect({0, 0}, {40, 1}), Paint::Linear({0.5f, 0}, kRed, {39.5f, 0}, kBlue));
    EXPECT_EQ(b.At(0, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(b.At(39, 0), glm::u8vec4(0, 0, 255, 255));
    EXPECT_GT(b.At(10, 0).r, b.At(30, 0).r);
}

TEST(VectorPainterTest, FillRulesDifferOnOverlapsAndHoles) {
    // Two squares drawn the same way round overlapping in the middle, and a reversed inner one.
    Path overlap;
    overlap.Rect({0, 0}, {6, 6}).Rect({3, 0}, {9, 6});
    Bitmap nonZero(10, 6), evenOdd(10, 6);
    VectorPainter(nonZero).Fill(overlap, kRed, VectorPainter::FillRule::NonZero);
    VectorPainter(evenOdd).Fill(overlap, kRed, VectorPainter::FillRule::EvenOdd);
    EXPECT_EQ(nonZero.At(4, 3).a, 255);
    EXPECT_EQ(evenOdd.At(4, 3).a, 0);
    EXPECT_EQ(evenOdd.At(1, 3).a, 255);

    Path ring;
    ring.Rect({0, 0}, {9, 9}).Add(Path().Rect({3, 3}, {6, 6}).Reverse());
    Bitmap holed(9, 9);
    VectorPainter(holed).Fill(ring, kRed);
    EXPECT_EQ(holed.At(4, 4).a, 0);
    EXPECT_EQ(holed.At(1, 4).a, 255);
}

TEST(VectorPainterTest, AConcavePolygonLeavesItsNotchEmpty) {
    Bitmap b(10, 10);  // a U shape: the notch between x 3..7 above y 6 stays clear
    VectorPainter(b).Polygon({{0, 0}, {3, 0}, {3, 6}, {7, 6}, {7, 0}, {10, 0}, {10, 10}, {0, 10}}, kRed);
    EXPECT_EQ(b.At(5, 2).a, 0);
    EXPECT_EQ(b.At(1, 2).a, 255);
    EXPECT_EQ(b.At(5, 8).a, 255);
    EXPECT_NEAR(TotalAlpha(b), 100.0f - 24.0f, 0.01f);
}

TEST(VectorPainterTest, AStrokeHasItsWidthAndRoundCapsWithoutDoubleCoverage) {
    Bitmap b(40, 20);
    VectorPainter(b).Line({10, 10}, {30, 10}, 6.0f, glm::vec4(1, 0, 0, 0.5f));
    // Segment 20 x 6 plus two half discs of radius 3; overlapping pieces do not add up alpha.
    EXPECT_NEAR(TotalAlpha(b), 0.5f * (20.0f * 6.0f + 3.14159265f * 9.0f), 1.5f);
    EXPECT_NEAR(Alpha(b, 20, 10), 0.5f, 0.01f);
    EXPECT_NEAR(Alpha(b, 8, 10), 0.5f, 0.01f);  // inside the cap
    EXPECT_EQ(b.At(20, 14).a, 0);
    EXPECT_EQ(b.At(5, 10).a, 0);
}

TEST(VectorPainterTest, ARingLeavesItsMiddleClearAndAnArcOnlyItsSweep) {
    Bitmap b(40, 40);
    VectorPainter p(b);
    p.Ring({20, 20}, 12, 4, kRed);
    EXPECT_EQ(b.At(20, 20).a, 0);
    EXPECT_EQ(b.At(20, 8).a, 255);  // the top of the band (radius 10..14)
    EXPECT_NEAR(TotalAlpha(b), 3.14159265f * (14.0f * 14.0f - 10.0f * 10.0f), 3.0f);
    Bitmap a(40, 40);
    VectorPainter(a).Arc({20, 20}, 12, 0.0f, 3.14159265f, 4, kRed);  // the lower half on screen
    EXPECT_EQ(a.At(20, 32).a, 255);
    EXPECT_EQ(a.At(20, 8).a, 0);
}

TEST(VectorPainterTest, TransformsMoveScaleAndRotateShapesAndRestore) {
    Bitmap b(20, 20);
    VectorPainter p(b);
    p.Save();
    p.Translate({10, 0});
    p.Scale(2.0f);
    p.Fill(Path().Rect({0, 0}, {2, 2}), kRed);  // lands on 10..14
    p.Restore();
    p.Fill(Path().Rect({0, 0}, {1, 1}), kBlue);
    EXPECT_EQ(b.At(13, 3).a, 255);
    EXPECT_EQ(b.At(15, 3).a, 0);
    EXPECT_EQ(b.At(0, 0), glm::u8vec4(0, 0, 255, 255));
    Bitmap r(20, 20);
    VectorPainter q(r);
    q.Rotate(3.14159265f * 0.5f, {10, 10});  // a bar along x becomes a bar along y
    q.Fill(Path().Rect({2, 9}, {18, 11}), kRed);
    EXPECT_EQ(r.At(10, 3).a, 255);
    EXPECT_EQ(r.At(3, 10).a, 0);
}

TEST(VectorPainterTest, ThePainterStaysInsideItsArea) {
    Bitmap b(20, 10);
    VectorPainter p(b, {10, 0, 10, 10});
    p.Circle({0, 5}, 8, kRed);  // canvas origin is the area's corner: half the disc is left of it
    EXPECT_EQ(b.At(9, 5).a, 0);
    EXPECT_EQ(b.At(10, 5).a, 255);
    p.Fill(Path().Rect({-100, -100}, {100, 100}), kBlue);
    EXPECT_EQ(b.At(5, 5).a, 0);
    EXPECT_EQ(b.At(19, 9), glm::u8vec4(0, 0, 255, 255));
}

TEST(VectorPainterTest, AClipLimitsPaintingUntilPopped) {
    Bitmap b(20, 10);
    VectorPainter p(b);
    p.PushClip(Path().Rect({0, 0}, {10, 10}));
    p.PushClip(Path().Rect({5, 0}, {20, 10}));  // intersected: 5..10
    p.Fill(Path().Rect({0, 0}, {20, 10}), kRed);
    EXPECT_EQ(b.At(2, 5).a, 0);
    EXPECT_EQ(b.At(7, 5).a, 255);
    EXPECT_EQ(b.At(12, 5).a, 0);
    p.PopClip();
    p.PopClip();
    p.Fill(Path().Rect({15, 0}, {20, 10}), kBlue);
    EXPECT_EQ(b.At(17, 5).a, 255);
}

TEST(VectorPainterTest, AShadowIsSoftOffsetAndKeepsItsAmount) {
    Bitmap b(60, 60);
    VectorPainter(b).Shadow(Path().Rect({20, 20}, {40, 40}), {0, 4}, 6.0f, glm::vec4(0, 0, 0, 1));
    // Blurring moves alpha around but keeps its sum (nothing reaches the bitmap's edge).
    EXPECT_NEAR(TotalAlpha(b), 400.0f, 4.0f);
    EXPECT_GT(b.At(30, 34).a, 240);        // deep inside
    EXPECT_GT(b.At(30, 45).a, 0);          // spread past the shape, offset down
    EXPECT_LT(b.At(30, 45).a, 200);
    EXPECT_GT(b.At(30, 45).a, b.At(30, 15).a);  // more below than above
    EXPECT_EQ(b.At(0, 0).a, 0);
}

TEST(VectorPainterTest, BleedingGivesTransparentNeighboursTheEdgeColour) {
    Bitmap b(6, 1);
    b.Set(0, 0, {200, 100, 50, 255});
    VectorPainter::BleedEdges(b, {0, 0, 6, 1}, 2);
    EXPECT_EQ(b.At(1, 0), glm::u8vec4(200, 100, 50, 0));
    EXPECT_EQ(b.At(2, 0), glm::u8vec4(200, 100, 50, 0));
    EXPECT_EQ(b.At(3, 0), glm::u8vec4(0, 0, 0, 0));
}

TEST(VectorPainterTest, StrokeJoinsLeaveNoGapsOnCurvesAndRoundSharpCorners) {
    // A circle flattened into many short segments, stroked, covers the same band as a ring.
    Bitmap stroked(60, 60), ring(60, 60);
    VectorPainter(stroked).Stroke(Path().Circle({30, 30}, 20), 6.0f, kRed);
    VectorPainter(ring).Ring({30, 30}, 20, 6.0f, kRed);
    EXPECT_NEAR(TotalAlpha(stroked), TotalAlpha(ring), TotalAlpha(ring) * 0.01f);
    for (int a = 0; a < 64; ++a) {  // the middle of the band is solid all the way round
        float t = 6.2831853f * float(a) / 64.0f;
        int x = int(30.0f + 20.0f * std::cos(t)), y = int(30.0f + 20.0f * std::sin(t));
        EXPECT_GT(stroked.At(x, y).a, 250) << a;
    }
    // A right-angled corner is rounded: the point 4 above the apex (the half width) is covered.
    Bitmap corner(60, 40);
    VectorPainter(corner).Polyline({{10, 30}, {30, 10}, {50, 30}}, 8.0f, kRed);
    EXPECT_GT(corner.At(30, 7).a, 200);
    EXPECT_EQ(corner.At(30, 4).a, 0);
}

}  // namespace
}  // namespace wm
