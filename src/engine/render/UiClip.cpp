// UiClip: Sutherland-Hodgman on one triangle against the four sides of a rect.
#include "engine/render/UiClip.h"

namespace wm {
namespace {

// Each of the four cuts adds at most one corner to the triangle's three.
struct Polygon {
    std::array<UiDrawVertex, 7> corners;
    int count = 0;
};

UiDrawVertex Between(const UiDrawVertex& a, const UiDrawVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

// Keeps the part of `in` on the inner side of the line position[axis] = limit: above it when
// `keepAbove`, else below; corners on the line stay.
void Cut(const Polygon& in, int axis, float limit, bool keepAbove, Polygon& out) {
    auto inside = [&](const UiDrawVertex& v) { return keepAbove ? v.position[axis] >= limit : v.position[axis] <= limit; };
    out.count = 0;
    for (int i = 0; i < in.count; ++i) {
        const UiDrawVertex& a = in.corners[std::size_t(i)];
        const UiDrawVertex& b = in.corners[std::size_t((i + 1) % in.count)];
        const bool aInside = inside(a);
        if (aInside) out.corners[std::size_t(out.count++)] = a;
        if (aInside == inside(b)) continue;
        UiDrawVertex cut = Between(a, b, (limit - a.position[axis]) / (b.position[axis] - a.position[axis]));
        cut.position[axis] = limit;  // exactly on the edge, whatever the rounding
        out.corners[std::size_t(out.count++)] = cut;
    }
}

}  // namespace

void UiClip::Triangle(const UiTriangle& tri, const Rect& clip, std::vector<UiDrawVertex>& out) {
    const glm::vec2 lo = glm::min(glm::min(tri[0].position, tri[1].position), tri[2].position);
    const glm::vec2 hi = glm::max(glm::max(tri[0].position, tri[1].position), tri[2].position);
    const glm::vec2 clipLo = clip.min(), clipHi = clip.max();
    if (glm::all(glm::greaterThanEqual(lo, clipLo)) && glm::all(glm::lessThanEqual(hi, clipHi))) {
        out.insert(out.end(), tri.begin(), tri.end());
        return;
    }
    if (glm::any(glm::greaterThan(lo, clipHi)) || glm::any(glm::lessThan(hi, clipLo))) return;
    Polygon a, b;
    a.count = 3;
    std::copy(tri.begin(), tri.end(), a.corners.begin());
    Cut(a, 0, clipLo.x, true, b);
    Cut(b, 0, clipHi.x, false, a);
    Cut(a, 1, clipLo.y, true, b);
    Cut(b, 1, clipHi.y, false, a);
    for (int i = 1; i + 1 < a.count; ++i) {
        out.push_back(a.corners[0]);
        out.push_back(a.corners[std::size_t(i)]);
        out.push_back(a.corners[std::size_t(i + 1)]);
    }
}

}  // namespace wm
