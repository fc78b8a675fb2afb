// VectorPainter: flattening, scanline coverage, strokes, blur and source-over compositing.
#include "engine/render/VectorPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace wm {

namespace {

// Turns vector shapes into antialiased pixels written straight into a bitmap. Curves are flattened
// to points as a path is built; drawing moves those points to pixels with the current transform,
// rasterises them into a coverage mask, and mixes the paint in wherever the mask and the current
// clip allow. Strokes become sets of overlapping polygons and shadows a blurred mask, and both
// then take the same route. The transform is read when a shape is drawn or a clip is pushed, so it
// must be set first; saving and restoring it leaves the clip stack alone.
constexpr int kSubRows = 4;
constexpr glm::ivec2 kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Segments that keep a circle of `radius` within the path tolerance over `sweep` radians.
int ArcSegments(float radius, float sweep) {
    // The floor keeps the cosine below at 0.5 or more, so even a tiny or zero radius gets a
    // sensible step of at most 120 degrees.
    float r = std::max(radius, Path::kTolerance * 2.0f);
    // A chord spanning an angle s strays from its arc by r * (1 - cos(s / 2)); this solves for the
    // s that strays by exactly the tolerance. For a radius of 50 tolerances the step is about 0.4
    // radians, so a full circle takes 16 segments.
    float step = 2.0f * std::acos(std::max(0.0f, 1.0f - Path::kTolerance / r));
    // The sweep's sign is dropped, since arcs may run either way. The cap of 256 bounds the cost
    // of huge circles, which may then stray further than the tolerance.
    return std::clamp(int(std::ceil(std::abs(sweep) / std::max(step, 1e-3f))), 3, 256);
}

float SignedArea(const std::vector<glm::vec2>& poly) {
    float a = 0.0f;
    // The shoelace sum, with j trailing i so that the last point pairs with the first. The
    // triangle (0,0), (1,0), (1,1) gives +0.5.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        a += poly[j].x * poly[i].y - poly[i].x * poly[j].y;
    return a * 0.5f;
}

// Screen-clockwise (positive area with y down), the orientation Path's own shapes use.
std::vector<glm::vec2> Clockwise(std::vector<glm::vec2> poly) {
    // Stroke pieces overlap and are filled by winding number, so they must all turn the same way;
    // two opposite ones would cancel to zero and leave a hole.
    if (SignedArea(poly) < 0.0f) std::reverse(poly.begin(), poly.end());
    return poly;
}

std::vector<glm::vec2> Disc(glm::vec2 c, float r) {
    // Angles increase from zero, which already gives the positive area that Clockwise() would
    // enforce.
    int n = std::max(8, ArcSegments(r, glm::two_pi<float>()));
    std::vector<glm::vec2> points;
    points.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        float t = glm::two_pi<float>() * float(i) / float(n);
        points.push_back(c + r * glm::vec2(std::cos(t), std::sin(t)));
    }
    return points;
}

glm::u8vec4 ToBytes(glm::vec4 c) {
    // Adding a half before the cut to whole numbers rounds to nearest; 1.0 becomes 255.5 and is
    // stored as 255.
    c = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {std::uint8_t(c.r), std::uint8_t(c.g), std::uint8_t(c.b), std::uint8_t(c.a)};
}

// Source-over of a straight colour (0..255 per channel) with alpha `a` (0..1) onto a straight
// RGBA8 pixel. The result is a convex mix of the two, so it stays in range without clamping.
inline void Blend(std::uint8_t* dst, glm::vec3 src, float a) {
    if (a <= 0.0f) return;
    // An opaque source hides what is below, and a pixel with zero alpha has no colour worth
    // mixing, so either way the source colour is taken whole.
    if (a >= 1.0f || dst[3] == 0) {
        dst[0] = std::uint8_t(src.r + 0.5f), dst[1] = std::uint8_t(src.g + 0.5f), dst[2] = std::uint8_t(src.b + 0.5f);
        dst[3] = std::uint8_t(std::min(a, 1.0f) * 255.0f + 0.5f);
        return;
    }
    const float da = float(dst[3]) * (1.0f / 255.0f);
    // What remains of the old pixel after the new one covers it. With a = 0.5 over a half-opaque
    // pixel, keep is 0.25 and the result's alpha 0.75, so the new colour weighs two thirds and the
    // old one a third.
    const float keep = da * (1.0f - a);
    const float oa = a + keep;
    const float ws = a / oa, wd = keep / oa;
    for (int i = 0; i < 3; ++i) dst[i] = std::uint8_t(src[i] * ws + float(dst[i]) * wd + 0.5f);
    dst[3] = std::uint8_t(oa * 255.0f + 0.5f);
}

// One pass of a box blur of radius r along rows (step 1) or columns (step = width).
void BoxPass(std::vector<float>& v, int length, int lines, int step, int lineStep, int r) {
    // Results are written back in place, so the line is copied first; the running sum still needs
    // the original values after they are overwritten.
    std::vector<float> line(static_cast<std::size_t>(length));
    // The divisor is the full window even near the ends, so samples beyond the line count as zero.
    // With r = 1 the first result is (line[0] + line[1]) / 3.
    float norm = 1.0f / float(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        float* base = v.data() + std::size_t(l) * std::size_t(lineStep);
        for (int i = 0; i < length; ++i) line[std::size_t(i)] = base[std::size_t(i) * std::size_t(step)];
        float sum = 0.0f;
        // The window around element 0 reaches from 0 to r, cut short when the line is shorter than
        // that.
        for (int i = 0; i <= std::min(r, length - 1); ++i) sum += line[std::size_t(i)];
        for (int i = 0; i < length; ++i) {
            base[std::size_t(i) * std::size_t(step)] = sum * norm;
            // Moving the window on by one drops its oldest sample and takes in the next, so the
            // cost per pixel does not depend on r.
            if (int out = i - r; out >= 0) sum -= line[std::size_t(out)];
            if (int in = i + r + 1; in < length) sum += line[std::size_t(in)];
        }
    }
}

}  // namespace

// ---- Paint ----

Paint Paint::Linear(glm::vec2 start, glm::vec4 from, glm::vec2 end, glm::vec4 to) {
    Paint p(from);
    p.kind = Kind::Linear, p.to = to, p.start = start, p.end = end;
    return p;
}

Paint Paint::Radial(glm::vec2 centre, float radius, glm::vec4 inner, glm::vec4 outer) {
    Paint p(inner);
    // The centre is kept in `start`, the field that holds a linear gradient's first point; At()
    // reads it according to the kind.
    p.kind = Kind::Radial, p.to = outer, p.start = centre, p.radius = radius;
    return p;
}

glm::vec4 Paint::At(glm::vec2 p) const {
    float t = 0.0f;
    if (kind == Kind::Linear) {
        // The position along the gradient is the projection of p onto the line from start to end.
        // From (0, 0) to (10, 0), the point (5, 7) gives 50 / 100 = 0.5. If both ends coincide,
        // the first colour is used throughout.
        glm::vec2 d = end - start;
        float len2 = glm::dot(d, d);
        t = len2 > 0.0f ? glm::dot(p - start, d) / len2 : 0.0f;
    } else if (kind == Kind::Radial) {
        t = radius > 0.0f ? glm::length(p - start) / radius : 0.0f;
    }
    // Clamping extends the end colours beyond the gradient. A solid paint leaves t at zero and so
    // returns `from`.
    return glm::mix(from, to, std::clamp(t, 0.0f, 1.0f));
}

// ---- Path ----

std::vector<glm::vec2>& Path::Current() {
    // A path that starts without MoveTo() begins at the origin. The returned reference must not be
    // kept across a MoveTo(), which can reallocate the contour list.
    if (contours_.empty()) MoveTo({0.0f, 0.0f});
    return contours_.back();
}

Path& Path::MoveTo(glm::vec2 p) {
    // The points and the closed flag are pushed together, because a contour and its flag share an
    // index.
    contours_.push_back({p});
    closed_.push_back(false);
    return *this;
}

Path& Path::LineTo(glm::vec2 p) {
    Current().push_back(p);
    return *this;
}

Path& Path::QuadTo(glm::vec2 c, glm::vec2 p) {
    // The start point is copied, since appending to the contour may move its storage.
    glm::vec2 a = Current().back();
    float bend = glm::length(a - 2.0f * c + p);
    // Splitting a quadratic into n equal steps strays by at most bend / (4 * n * n), which is
    // solved for n here. A bend of 100 tolerances takes 5 steps; a control point midway between
    // the ends has no bend and takes one.
    int n = std::clamp(int(std::ceil(std::sqrt(bend / (4.0f * kTolerance)))), 1, 64);
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n), u = 1.0f - t;
        Current().push_back(u * u * a + 2.0f * u * t * c + t * t * p);
    }
    return *this;
}

Path& Path::CubicTo(glm::vec2 c1, glm::vec2 c2, glm::vec2 p) {
    glm::vec2 a = Current().back();
    // The larger of the two control-point bends bounds the curvature, and the error is at most
    // 0.75 * bend / (n * n). A bend of 12 tolerances therefore takes 3 steps.
    float bend = std::max(glm::length(a - 2.0f * c1 + c2), glm::length(c1 - 2.0f * c2 + p));
    int n = std::clamp(int(std::ceil(std::sqrt(0.75f * bend / kTolerance))), 1, 64);
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n), u = 1.0f - t;
        Current().push_back(u * u * u * a + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * p);
    }
    return *this;
}

Path& Path::ArcTo(glm::vec2 centre, float radius, float from, float to) {
    int n = ArcSegments(radius, to - from);
    // Both ends are included. On a path that already has points, the first arc point is joined to
    // the last one by a straight line, which RoundRect() uses for its sides.
    for (int i = 0; i <= n; ++i) {
        float t = from + (to - from) * float(i) / float(n);
        glm::vec2 p = centre + radius * glm::vec2(std::cos(t), std::sin(t));
        // An empty path starts at the arc itself; going through Current() would add a line from
        // the origin.
        if (contours_.empty())
            MoveTo(p);
        else
            Current().push_back(p);
    }
    return *this;
}

Path& Path::Close() {
    // This sets the flag without repeating the first point. The flag matters to strokes; fills
    // join the last point to the first in any case.
    if (!closed_.empty()) closed_.back() = true;
    return *this;
}

Path& Path::Polygon(const std::vector<glm::vec2>& points) {
    if (points.empty()) return *this;
    MoveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
    return Close();
}

Path& Path::Rect(glm::vec2 min, glm::vec2 max) { return Polygon({min, {max.x, min.y}, max, {min.x, max.y}}); }

Path& Path::RoundRect(glm::vec2 min, glm::vec2 max, float radius) {
    // The radius is limited to half the shorter side, so the corners can't overlap: 15 on a 40 by
    // 20 box becomes 10.
    float r = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    if (r <= 0.0f) return Rect(min, max);
    const float h = glm::half_pi<float>();
    MoveTo({min.x + r, min.y});
    // The corners follow each other clockwise on screen from the top right, each covering a
    // quarter turn. The last arc ends on the starting point, a repeat that StrokeOutline() drops.
    ArcTo({max.x - r, min.y + r}, r, -h, 0.0f);
    ArcTo({max.x - r, max.y - r}, r, 0.0f, h);
    ArcTo({min.x + r, max.y - r}, r, h, 2.0f * h);
    ArcTo({min.x + r, min.y + r}, r, 2.0f * h, 3.0f * h);
    return Close();
}

Path& Path::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    // A multiple of four keeps the outline symmetric about both axes.
    int n = (std::max(8, ArcSegments(std::max(radii.x, radii.y), glm::two_pi<float>())) + 3) / 4 * 4;
    for (int i = 0; i < n; ++i) {
        float t = glm::two_pi<float>() * float(i) / float(n);
        glm::vec2 p = centre + radii * glm::vec2(std::cos(t), std::sin(t));
        if (i == 0)
            MoveTo(p);
        else
            LineTo(p);
    }
    return Close();
}

Path& Path::Star(glm::vec2 centre, int points, float outer, float inner, float rotation) {
    std::vector<glm::vec2> p;
    // Equal radii make a regular polygon with one corner per point; otherwise outer and inner
    // corners alternate. Five points give 10 corners, or 5 when the radii match.
    int corners = std::max(3, points) * (inner == outer ? 1 : 2);
    for (int i = 0; i < corners; ++i) {
        float r = (inner == outer || i % 2 == 0) ? outer : inner;
        // The quarter turn back puts the first corner at the top, as y runs down.
        float t = rotation - glm::half_pi<float>() + glm::two_pi<float>() * float(i) / float(corners);
        p.push_back(centre + r * glm::vec2(std::cos(t), std::sin(t)));
    }
    return Polygon(p);
}

Path& Path::Reverse() {
    // Reversing each contour's points flips its winding, so that when added to another shape it
    // cuts a hole under the non-zero rule. The order of the contours stays, and with it the match
    // to closed_.
    for (auto& c : contours_) std::reverse(c.begin(), c.end());
    return *this;
}

Path& Path::Add(const Path& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    closed_.insert(closed_.end(), other.closed_.begin(), other.closed_.end());
    return *this;
}

// ---- VectorPainter ----

VectorPainter::VectorPainter(Bitmap& target) : VectorPainter(target, {0, 0, target.width(), target.height()}) {}

VectorPainter::VectorPainter(Bitmap& target, glm::ivec4 area) : target_(target) {
    glm::ivec2 lo = glm::clamp(glm::ivec2(area.x, area.y), glm::ivec2(0), glm::ivec2(target.width(), target.height()));
    // Using `lo` as the lower bound keeps the size from going negative when the area lies off the
    // bitmap. An area of (-10, 0, 50, 50) on a 100 by 100 bitmap leaves (0, 0, 40, 50).
    glm::ivec2 hi = glm::clamp(glm::ivec2(area.x + area.z, area.y + area.w), lo, glm::ivec2(target.width(), target.height()));
    area_ = {lo, hi - lo};
    // The origin comes from the area as requested, not as cut, so a drawing that hangs over the
    // bitmap's edge loses that part instead of shifting.
    transform_[2] = glm::vec3(float(area.x), float(area.y), 1.0f);
}

void VectorPainter::Translate(glm::vec2 by) {
    glm::mat3 t(1.0f);
    t[2] = glm::vec3(by, 1.0f);
    // Multiplying on the right applies the newest step to points first, in the axes set up so far.
    // Translate by 10 and then scale by 2, and x = 3 lands at 16.
    transform_ = transform_ * t;
}

void VectorPainter::Scale(glm::vec2 by) {
    glm::mat3 s(1.0f);
    s[0][0] = by.x, s[1][1] = by.y;
    transform_ = transform_ * s;
}

void VectorPainter::Rotate(float radians, glm::vec2 around) {
    // The steps take effect on points in reverse: move the pivot to the origin, turn, move back.
    // With y down, a positive angle turns clockwise on screen.
    Translate(around);
    glm::mat3 r(1.0f);
    r[0] = {std::cos(radians), std::sin(radians), 0.0f};
    r[1] = {-std::sin(radians), std::cos(radians), 0.0f};
    transform_ = transform_ * r;
    Translate(-around);
}

void VectorPainter::Save() { saved_.push_back(transform_); }

void VectorPainter::Restore() {
    // A Restore() without a matching Save() leaves the transform as it is.
    if (saved_.empty()) return;
    transform_ = saved_.back();
    saved_.pop_back();
}

glm::vec2 VectorPainter::ToCanvas(glm::vec2 pixel) const { return glm::vec2(glm::inverse(transform_) * glm::vec3(pixel, 1.0f)); }

VectorPainter::Contours VectorPainter::ToPixels(const Contours& contours) const {
    // The points were flattened before this step, so scaling up also enlarges how far the segments
    // stray from the true curve.
    Contours out = contours;
    for (auto& c : out)
        for (auto& p : c) p = glm::vec2(transform_ * glm::vec3(p, 1.0f));
    return out;
}

float VectorPainter::Mask::At(int x, int y) const {
    x -= origin.x, y -= origin.y;
    // Outside its rectangle a mask covers nothing, so an empty mask used as a clip hides
    // everything.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) return 0.0f;
    return coverage[std::size_t(y) * std::size_t(size.x) + std::size_t(x)];
}

VectorPainter::Mask VectorPainter::Rasterize(const Contours& pixels, FillRule rule, int margin) const {
    struct Edge {
        glm::vec2 a, b;  // a.y < b.y
        int dir;
    };
    std::vector<Edge> edges;
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& c : pixels)
        for (std::size_t i = 0; i < c.size(); ++i) {
            // The last point wraps around to the first, so open contours are filled as if closed.
            glm::vec2 a = c[i], b = c[(i + 1) % c.size()];
            lo = glm::min(lo, a), hi = glm::max(hi, a);
            // Horizontal edges can't cross a sample row and would divide by zero below, and edges
            // with infinite or NaN coordinates are dropped. The direction is kept, since storing
            // the upper end first would lose it.
            if (a.y == b.y || !std::isfinite(a.x + a.y + b.x + b.y)) continue;
            edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
        }
    Mask m;
    if (edges.empty()) return m;
    // The mask is limited to the painter's area, which is what lets Composite() index the bitmap
    // without bounds checks. The margin leaves room for a blur to spread.
    glm::ivec2 from = glm::max(glm::ivec2(glm::floor(lo)) - margin, glm::ivec2(area_.x, area_.y));
    glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(hi)) + margin, glm::ivec2(area_.x + area_.z, area_.y + area_.w));
    if (to.x <= from.x || to.y <= from.y) return m;
    m.origin = from, m.size = to - from;
    m.coverage.assign(std::size_t(m.size.x) * std::size_t(m.size.y), 0.0f);
    // Sorted by upper end, the edges can be taken up in a single walk as the sample rows move
    // down.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.a.y < r.a.y; });

    std::vector<const Edge*> active;
    std::vector<std::pair<float, int>> crossings;
    std::size_t next = 0;
    const float weight = 1.0f / float(kSubRows);
    const float left = float(from.x), right = float(to.x);
    for (int y = from.y; y < to.y; ++y) {
        float* row = &m.coverage[std::size_t(y - from.y) * std::size_t(m.size.x)];
        for (int s = 0; s < kSubRows; ++s) {
            // Samples sit in the middle of each quarter row, at y + 0.125, 0.375, 0.625 and 0.875.
            float sy = float(y) + (float(s) + 0.5f) / float(kSubRows);
            while (next < edges.size() && edges[next].a.y <= sy) active.push_back(&edges[next++]);
            // An edge counts from its upper end up to but not including its lower one, so a corner
            // shared by two edges going down is crossed once, not twice.
            std::erase_if(active, [sy](const Edge* e) { return e->b.y <= sy; });
            if (active.empty()) continue;
            crossings.clear();
            for (const Edge* e : active)
                if (e->a.y <= sy)
                    crossings.emplace_back(e->a.x + (sy - e->a.y) * (e->b.x - e->a.x) / (e->b.y - e->a.y), e->dir);
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            float start = 0.0f;
            for (const auto& [x, dir] : crossings) {
                // Two overlapping shapes with the same winding count 1, 2, 1, 0 from left to
                // right: one unbroken span by the non-zero rule, two spans with a gap between them
                // by the even-odd rule.
                bool wasIn = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                winding += dir;
                bool isIn = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                if (!wasIn && isIn) start = x;
                if (wasIn && !isIn) {
                    // Spans are cut to the mask here, not their crossings earlier, so shapes that
                    // begin left of the mask still count towards the winding.
                    float a = std::clamp(start, left, right), b = std::clamp(x, left, right);
                    if (b <= a) continue;
                    int ia = int(std::floor(a)), ib = int(std::floor(b));
                    if (ia == ib) {
                        row[ia - from.x] += (b - a) * weight;
                        continue;
                    }
                    // Horizontal coverage is exact. A span from 2.25 to 5.5 adds 0.75 of the
                    // sub-row's weight to pixel 2, all of it to pixels 3 and 4, and half to pixel
                    // 5.
                    row[ia - from.x] += (float(ia + 1) - a) * weight;
                    for (int k = ia + 1; k < ib; ++k) row[k - from.x] += weight;
                    // A span that reaches the right edge has `ib` one past the last pixel, where
                    // nothing may be written.
                    if (ib < to.x) row[ib - from.x] += (b - float(ib)) * weight;
                }
            }
        }
    }
    for (float& c : m.coverage) c = std::min(c, 1.0f);
    return m;
}

void VectorPainter::Composite(const Mask& mask, const Paint& paint, glm::vec2 paintOffset) {
    if (mask.coverage.empty()) return;
    // The top mask is enough, as PushClip() has already multiplied it by the ones below.
    const Mask* clip = clips_.empty() ? nullptr : &clips_.back();
    const bool solid = paint.kind == Paint::Kind::Solid;
    // Paints are defined in canvas coordinates, so each pixel's centre is taken back through the
    // transform and a gradient moves and turns with its shape.
    const glm::mat3 inverse = glm::inverse(transform_);
    for (int y = 0; y < mask.size.y; ++y)
        for (int x = 0; x < mask.size.x; ++x) {
            float cov = mask.coverage[std::size_t(y) * std::size_t(mask.size.x) + std::size_t(x)];
            int px = mask.origin.x + x, py = mask.origin.y + y;
            if (clip && cov > 0.0f) cov *= clip->At(px, py);
            if (cov <= 0.0f) continue;
            glm::vec4 c = paint.from;
            if (!solid)
                c = paint.At(glm::vec2(inverse * glm::vec3(float(px) + 0.5f, float(py) + 0.5f, 1.0f)) - paintOffset);
            std::uint8_t* dst = &target_.pixels()[(std::size_t(py) * std::size_t(target_.width()) + std::size_t(px)) * 4];
            Blend(dst, glm::clamp(glm::vec3(c), 0.0f, 1.0f) * 255.0f, std::clamp(c.a, 0.0f, 1.0f) * cov);
        }
}

void VectorPainter::Fill(const Path& path, const Paint& paint, FillRule rule) {
    Composite(Rasterize(ToPixels(path.contours()), rule), paint);
}

VectorPainter::Contours VectorPainter::StrokeOutline(const Path& path, float width) {
    Contours out;
    const float h = width * 0.5f;
    if (h <= 0.0f) return out;
    // Joins that turn less than this get two wedges instead of a disc: the wedges close the gap
    // of a gentle bend to within the path tolerance, at a tenth of the edges.
    const float wedgeTurn = 2.0f * std::acos(std::max(0.0f, 1.0f - Path::kTolerance / std::max(h, Path::kTolerance)));
    for (std::size_t c = 0; c < path.contours().size(); ++c) {
        const auto& pts = path.contours()[c];
        // Two points or fewer enclose nothing, so such a contour is stroked as an open line even
        // when closed.
        const bool closed = path.closed(c) && pts.size() > 2;
        std::vector<glm::vec2> points;  // without repeated points
        // Repeated points would make zero-length segments, whose direction can't be normalised.
        for (const glm::vec2& q : pts)
            if (points.empty() || glm::length(q - points.back()) > 1e-6f) points.push_back(q);
        if (closed && points.size() > 1 && glm::length(points.front() - points.back()) <= 1e-6f) points.pop_back();
        // A contour that shrinks to one point is drawn as a round dot.
        if (points.size() == 1) {
            out.push_back(Disc(points[0], h));
            continue;
        }
        const std::size_t n = points.size(), segments = closed ? n : n - 1;
        std::vector<glm::vec2> normals(segments);
        for (std::size_t i = 0; i < segments; ++i) {
            glm::vec2 a = points[i], b = points[(i + 1) % n], d = glm::normalize(b - a);
            normals[i] = glm::vec2(-d.y, d.x) * h;
            // Each segment is a rectangle of its own; the joins and ends below are laid over the
            // gaps between them.
            out.push_back(Clockwise({a + normals[i], b + normals[i], b - normals[i], a - normals[i]}));
        }
        for (std::size_t i = 0; i < n; ++i) {
            const bool end = !closed && (i == 0 || i == n - 1);
            if (end) {
                out.push_back(Disc(points[i], h));
                continue;
            }
            // The index wraps, so the first corner of a closed contour takes its incoming normal
            // from the last segment.
            glm::vec2 before = normals[(i + segments - 1) % segments], after = normals[i % segments];
            // Both normals have length h, so their dot product over h squared is the cosine of the
            // turn; a right angle gives 0 and about 1.57 radians. The clamp keeps rounding from
            // pushing it outside acos's range.
            float turn = std::acos(std::clamp(glm::dot(before, after) / (h * h), -1.0f, 1.0f));
            if (turn > wedgeTurn) {
                out.push_back(Disc(points[i], h));
                continue;
            }
            const glm::vec2 p = points[i];
            if (turn <= 1e-6f) continue;
            // Only the outer side of a bend has a gap, but a wedge goes on each side, so the code
            // needn't find out which; the inner one falls within the stroke.
            out.push_back(Clockwise({p, p + before, p + after}));
            out.push_back(Clockwise({p, p - before, p - after}));
        }
    }
    return out;
}

void VectorPainter::Stroke(const Path& path, float width, const Paint& paint) {
    // All pieces go into one mask under the non-zero rule, so overlaps count once and a
    // translucent stroke has no darker joints. The outline is made before the transform, so the
    // width scales with it.
    Composite(Rasterize(ToPixels(StrokeOutline(path, width)), FillRule::NonZero), paint);
}

void VectorPainter::Circle(glm::vec2 centre, float radius, const Paint& paint) { Fill(Path().Circle(centre, radius), paint); }

void VectorPainter::Ellipse(glm::vec2 centre, glm::vec2 radii, const Paint& paint) { Fill(Path().Ellipse(centre, radii), paint); }

void VectorPainter::RoundRect(glm::vec2 min, glm::vec2 max, float radius, const Paint& paint) {
    Fill(Path().RoundRect(min, max, radius), paint);
}

void VectorPainter::Polygon(const std::vector<glm::vec2>& points, const Paint& paint, FillRule rule) {
    Fill(Path().Polygon(points), paint, rule);
}

void VectorPainter::Line(glm::vec2 a, glm::vec2 b, float width, const Paint& paint) {
    Stroke(Path().MoveTo(a).LineTo(b), width, paint);
}

void VectorPainter::Polyline(const std::vector<glm::vec2>& points, float width, const Paint& paint) {
    if (points.empty()) return;
    Path p;
    p.MoveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) p.LineTo(points[i]);
    Stroke(p, width, paint);
}

void VectorPainter::Ring(glm::vec2 centre, float radius, float width, const Paint& paint) {
    Path p;
    p.Circle(centre, radius + width * 0.5f);
    // The inner circle runs the other way, bringing the winding inside it to zero. A radius of 20
    // with width 4 fills between 18 and 22; once the width reaches twice the radius, the hole is
    // gone.
    p.Add(Path().Circle(centre, std::max(0.0f, radius - width * 0.5f)).Reverse());
    Fill(p, paint);
}

void VectorPainter::Arc(glm::vec2 centre, float radius, float from, float to, float width, const Paint& paint) {
    Stroke(Path().ArcTo(centre, radius, from, to), width, paint);
}

void VectorPainter::Shadow(const Path& path, glm::vec2 offset, float blur, glm::vec4 color) {
    // The third component of zero leaves out the translation, so the offset is only scaled and
    // turned.
    glm::vec2 shift = glm::vec2(transform_ * glm::vec3(offset, 0.0f));
    Contours pixels = ToPixels(path.contours());
    for (auto& c : pixels)
        for (auto& p : c) p += shift;
    // The root of the determinant is an average scale for uneven transforms: 2 by 8 gives 4.
    float scale = std::sqrt(std::abs(glm::determinant(glm::mat2(transform_))));
    // Three box passes of radius r spread about as far as a Gaussian of sigma r.
    int r = std::max(1, int(std::lround(blur * scale / 3.0f)));
    // Each of the three passes carries coverage r pixels outwards, so the margin lets the blur
    // fade out fully instead of ending at the shape's bounds.
    Mask m = Rasterize(pixels, FillRule::NonZero, 3 * r + 1);
    if (m.coverage.empty()) return;
    for (int pass = 0; pass < 3; ++pass) {
        // Rows are blurred first, then columns by swapping length with lines and one step with the
        // other.
        BoxPass(m.coverage, m.size.x, m.size.y, 1, m.size.x, r);
        BoxPass(m.coverage, m.size.y, m.size.x, m.size.x, 1, r);
    }
    Composite(m, Paint(color));
}

void VectorPainter::PushClip(const Path& path) {
    Mask m = Rasterize(ToPixels(path.contours()), FillRule::NonZero);
    // The new mask is multiplied by the one below, so the top always holds the intersection of all
    // clips. Where two soft edges of 0.5 meet, 0.25 remains.
    if (!clips_.empty() && !m.coverage.empty())
        for (int y = 0; y < m.size.y; ++y)
            for (int x = 0; x < m.size.x; ++x)
                m.coverage[std::size_t(y) * std::size_t(m.size.x) + std::size_t(x)] *=
                    clips_.back().At(m.origin.x + x, m.origin.y + y);
    // Even an empty mask is pushed, so that each PopClip() still matches its push.
    clips_.push_back(std::move(m));
}

void VectorPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void VectorPainter::BleedEdges(Bitmap& bitmap, glm::ivec4 area, int passes) {
    const int w = bitmap.width();
    auto& px = bitmap.pixels();
    const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
    const int x1 = std::min(w, area.x + area.z), y1 = std::min(bitmap.height(), area.y + area.w);
    if (x1 <= x0 || y1 <= y0) return;
    const int aw = x1 - x0;
    auto local = [&](int x, int y) { return std::size_t(y - y0) * std::size_t(aw) + std::size_t(x - x0); };
    auto pixel = [&](int x, int y) { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; };
    std::vector<std::uint8_t> known(std::size_t(aw) * std::size_t(y1 - y0));
    // Any pixel with some alpha counts as having a colour to spread; the others are filled
    // outwards from it, one pixel further per pass.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) known[local(x, y)] = pixel(x, y)[3] > 0;
    std::vector<glm::ivec2> filled;
    for (int pass = 0; pass < passes; ++pass) {
        filled.clear();
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                if (known[local(x, y)]) continue;
                glm::vec3 sum(0.0f);
                int n = 0;
                for (glm::ivec2 d : kNeighbours) {
                    int nx = x + d.x, ny = y + d.y;
                    // Neighbours outside the area are ignored, so colour from an adjoining part of
                    // the bitmap does not leak in.
                    if (nx < x0 || ny < y0 || nx >= x1 || ny >= y1 || !known[local(nx, ny)]) continue;
                    const std::uint8_t* q = pixel(nx, ny);
                    sum += glm::vec3(q[0], q[1], q[2]);
                    ++n;
                }
                if (n == 0) continue;
                // The plain average of the known neighbours: 200 and 100 give 150. The alpha is
                // not written back, so the pixel stays invisible and just lends its colour to
                // texture filtering at the shape's edge.
                glm::u8vec4 c = ToBytes(glm::vec4(sum / float(n) / 255.0f, 0.0f));
                std::uint8_t* t = pixel(x, y);
                t[0] = c.r, t[1] = c.g, t[2] = c.b;
                filled.push_back({x, y});
            }
        // New pixels are marked after the whole pass. Marking them at once would let colour run on
        // along the scan direction within a single pass.
        for (glm::ivec2 f : filled) known[local(f.x, f.y)] = 1;
    }
}

}  // namespace wm
