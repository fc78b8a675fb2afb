// VectorPainter: a small CPU painter of anti-aliased 2D shapes into a Bitmap, for the pictures the
// UI draws (icons, panels, portraits). Shapes are filled polygons (curves are flattened) covered
// exactly across each pixel and sampled on four sub-rows per pixel row; strokes are the union of
// their segments and round caps and joins. Colours are straight (not premultiplied) RGBA in 0..1,
// the form UIBatch blends with; painting composites source-over onto what is there.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bitmap.h"

namespace wm {

// Colour of a fill: one colour, or a two-stop ramp along a line or out from a centre.
// Gradient points are in the painter's canvas units at the time of painting.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    glm::vec4 from{1.0f}, to{1.0f};
    glm::vec2 start{0.0f}, end{0.0f};  // Linear: `from` at start, `to` at end
    float radius = 0.0f;               // Radial: `from` at `start`, `to` at this distance and beyond

    Paint() = default;
    Paint(glm::vec4 color) : from(color), to(color) {}  // NOLINT: a colour is a paint
    static Paint Linear(glm::vec2 start, glm::vec4 from, glm::vec2 end, glm::vec4 to);
    static Paint Radial(glm::vec2 centre, float radius, glm::vec4 inner, glm::vec4 outer);
    glm::vec4 At(glm::vec2 p) const;
};

// A shape as closed contours of points in canvas units (y down, like the bitmap's rows).
class Path {
public:
    // Curves become segments no further than this from the true curve, in canvas units.
    static constexpr float kTolerance = 0.05f;

    Path& MoveTo(glm::vec2 p);
    Path& LineTo(glm::vec2 p);
    Path& QuadTo(glm::vec2 control, glm::vec2 p);
    Path& CubicTo(glm::vec2 c1, glm::vec2 c2, glm::vec2 p);
    // From the current point along a circle around `centre`, angles in radians (0 = +x, growing
    // towards +y, i.e. clockwise on screen).
    Path& ArcTo(glm::vec2 centre, float radius, float from, float to);
    Path& Close();

    Path& Polygon(const std::vector<glm::vec2>& points);
    Path& Rect(glm::vec2 min, glm::vec2 max);
    Path& RoundRect(glm::vec2 min, glm::vec2 max, float radius);
    Path& Ellipse(glm::vec2 centre, glm::vec2 radii);
    Path& Circle(glm::vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }
    // A regular star or polygon: `points` tips at `outer`, with inner corners at `inner` between
    // them (inner == outer gives a plain polygon). The first tip points up.
    Path& Star(glm::vec2 centre, int points, float outer, float inner, float rotation = 0.0f);
    // The contours reversed: a hole when added to a non-zero fill of the same orientation.
    Path& Reverse();
    Path& Add(const Path& other);

    const std::vector<std::vector<glm::vec2>>& contours() const { return contours_; }
    // Open polylines as drawn (before Close), for stroking.
    bool closed(std::size_t contour) const { return closed_[contour]; }
    bool empty() const { return contours_.empty(); }

private:
    std::vector<glm::vec2>& Current();
    std::vector<std::vector<glm::vec2>> contours_;
    std::vector<bool> closed_;
};

class VectorPainter {
public:
    enum class FillRule { NonZero, EvenOdd };

    // Paints into `area` (x, y, width, height in pixels) of `target`, nothing outside it; canvas
    // unit (0, 0) is the area's top-left pixel corner and one unit is one pixel until scaled.
    explicit VectorPainter(Bitmap& target);
    VectorPainter(Bitmap& target, glm::ivec4 area);

    // Canvas transform, applied to everything painted after it (gradients included).
    void Translate(glm::vec2 by);
    void Scale(glm::vec2 by);
    void Scale(float by) { Scale({by, by}); }
    void Rotate(float radians, glm::vec2 around = {0.0f, 0.0f});
    void Save();
    void Restore();

    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // Outline of width `width` (canvas units) with round caps and joins.
    void Stroke(const Path& path, float width, const Paint& paint);

    // Shorthands for the common shapes.
    void Circle(glm::vec2 centre, float radius, const Paint& paint);
    void Ellipse(glm::vec2 centre, glm::vec2 radii, const Paint& paint);
    void RoundRect(glm::vec2 min, glm::vec2 max, float radius, const Paint& paint);
    void Polygon(const std::vector<glm::vec2>& points, const Paint& paint, FillRule rule = FillRule::NonZero);
    void Line(glm::vec2 a, glm::vec2 b, float width, const Paint& paint);
    void Polyline(const std::vector<glm::vec2>& points, float width, const Paint& paint);
    // A band between radius - width/2 and radius + width/2.
    void Ring(glm::vec2 centre, float radius, float width, const Paint& paint);
    // A stroked arc from angle `from` to `to` (radians, clockwise on screen), round ends.
    void Arc(glm::vec2 centre, float radius, float from, float to, float width, const Paint& paint);

    // The shape's alpha blurred by about `blur` canvas units (three box passes), tinted `color`
    // and offset by `offset`: a soft drop shadow. Painted under what comes after it.
    void Shadow(const Path& path, glm::vec2 offset, float blur, glm::vec4 color);

    // Limits painting to the inside of `path` (intersected with the clip before) until the
    // matching PopClip.
    void PushClip(const Path& path);
    void PopClip();

    // Copies the colour of painted pixels into the fully transparent pixels next to them, `passes`
    // pixels deep, alpha untouched: a filtered texture then fades edges to their own colour
    // instead of to black.
    static void BleedEdges(Bitmap& bitmap, glm::ivec4 area, int passes);

private:
    using Contours = std::vector<std::vector<glm::vec2>>;
    // Coverage 0..1 of every pixel of the area the contours (in pixels) touch, row by row.
    struct Mask {
        glm::ivec2 origin{0};
        glm::ivec2 size{0};
        std::vector<float> coverage;
        float At(int x, int y) const;
    };
    Contours ToPixels(const Contours& contours) const;
    Mask Rasterize(const Contours& pixels, FillRule rule, int margin = 0) const;
    void Composite(const Mask& mask, const Paint& paint, glm::vec2 paintOffset = {0.0f, 0.0f});
    static Contours StrokeOutline(const Path& path, float width);
    glm::vec2 ToCanvas(glm::vec2 pixel) const;

    Bitmap& target_;
    glm::ivec4 area_;
    glm::mat3 transform_{1.0f};
    std::vector<glm::mat3> saved_;
    std::vector<Mask> clips_;
};

}  // namespace wm
