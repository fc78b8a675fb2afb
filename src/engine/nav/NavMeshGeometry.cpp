// Walkable ground input: triangles with a consistent up-facing winding, polygon triangulation
// by ear clipping, strips with rounded bends.
#include "engine/nav/NavMeshGeometry.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"

namespace wm {
namespace {

// Positive when b lies counter-clockwise of a. For two edges of a triangle it is twice the signed
// area.
float Cross2(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

// The shoelace sum, with j trailing i so that the last point joins the first. Counter-clockwise
// outlines come out positive: (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<glm::vec2>& p) {
    float twice = 0.0f;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) twice += Cross2(p[j], p[i]);
    return twice * 0.5f;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so an outline that merely
// touches an ear keeps it from being clipped.
bool InTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f && Cross2(a - c, p - c) >= 0.0f;
}

// Clips one ear off a counter-clockwise ring; false when none is left (a self-crossing outline).
bool ClipEar(const std::vector<glm::vec2>& p, std::vector<int>& ring, int out[3]) {
    // The ring holds indices into p, not points, and wraps around at both ends.
    int n = int(ring.size());
    for (int i = 0; i < n; ++i) {
        int ia = ring[std::size_t((i + n - 1) % n)], ib = ring[std::size_t(i)], ic = ring[std::size_t((i + 1) % n)];
        const glm::vec2 &a = p[std::size_t(ia)], &b = p[std::size_t(ib)], &c = p[std::size_t(ic)];
        if (Cross2(b - a, c - b) <= 0.0f) continue;  // reflex or flat corner
        bool empty = true;
        // No other outline point may lie within the ear, or cutting it off would cut across the
        // outline. Points that coincide with a corner are let through, so an outline that visits
        // the same spot twice does not block its own ears.
        for (int k : ring)
            if (k != ia && k != ib && k != ic && InTriangle(p[std::size_t(k)], a, b, c) && p[std::size_t(k)] != a &&
                p[std::size_t(k)] != b && p[std::size_t(k)] != c) {
                empty = false;
                break;
            }
        if (!empty) continue;
        out[0] = ia, out[1] = ib, out[2] = ic;
        // Only the tip b leaves the ring; its neighbours become adjacent and the counter-clockwise
        // order holds for the next call.
        ring.erase(ring.begin() + i);
        return true;
    }
    return false;
}

}  // namespace

int NavMeshGeometry::AddVertex(const glm::vec3& v) {
    vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    return int(vertices_.size() / 3) - 1;
}

void NavMeshGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // Recast reads a triangle's normal from its winding; make every one face up.
    bool down = glm::cross(b - a, c - a).y < 0.0f;
    // Swapping b and c flips the winding but keeps the shape. For a = (0,0,0), b = (1,0,0), c =
    // (0,0,1) the cross product points to -y, so they are stored as a, c, b. Vertices are not
    // shared between triangles.
    int ia = AddVertex(a);
    int ib = AddVertex(down ? c : b);
    int ic = AddVertex(down ? b : c);
    triangles_.insert(triangles_.end(), {ia, ib, ic});
}

bool NavMeshGeometry::AddTriangles(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices) {
    if (indices.size() % 3 != 0) {
        Log::Error("NavMeshGeometry: {} triangle indices is not a multiple of 3", indices.size());
        return false;
    }
    // Every index is checked before the first triangle is added, so a bad list adds nothing.
    for (int i : indices)
        if (i < 0 || std::size_t(i) >= vertices.size()) {
            Log::Error("NavMeshGeometry: triangle index {} is outside the {} vertices", i, vertices.size());
            return false;
        }
    for (std::size_t t = 0; t < indices.size(); t += 3)
        AddTriangle(vertices[std::size_t(indices[t])], vertices[std::size_t(indices[t + 1])],
                    vertices[std::size_t(indices[t + 2])]);
    return true;
}

// Only the top face becomes ground, as two triangles sharing the diagonal from a to e. The corners
// turn about y as a node would: at a yaw of 90 degrees the box's local +x points to -z.
void NavMeshGeometry::AddBox(const glm::vec3& center, const glm::vec3& size, float yawDegrees) {
    float yaw = glm::radians(yawDegrees);
    float c = std::cos(yaw), s = std::sin(yaw);
    float y = center.y + size.y * 0.5f;
    auto corner = [&](float x, float z) {
        return glm::vec3(center.x + x * c + z * s, y, center.z - x * s + z * c);
    };
    glm::vec3 a = corner(-size.x * 0.5f, -size.z * 0.5f), b = corner(size.x * 0.5f, -size.z * 0.5f);
    glm::vec3 d = corner(-size.x * 0.5f, size.z * 0.5f), e = corner(size.x * 0.5f, size.z * 0.5f);
    AddTriangle(a, b, e);
    AddTriangle(a, e, d);
}

bool NavMeshGeometry::AddPolygon(const std::vector<glm::vec2>& outline, float y) {
    if (outline.size() < 3 || std::abs(SignedArea(outline)) < 1e-8f) {
        Log::Error("NavMeshGeometry: a polygon needs at least 3 points around a non-zero area, got {}",
                   outline.size());
        return false;
    }
    std::vector<int> ring(outline.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = int(i);
    // ClipEar takes a left turn for a convex corner, so a clockwise outline is walked backwards.
    if (SignedArea(outline) < 0.0f) std::reverse(ring.begin(), ring.end());
    // Ears are added as they are clipped, so these marks let a failure halfway take them back and
    // leave the geometry as it was before the call.
    std::size_t vertexMark = vertices_.size(), triangleMark = triangles_.size();
    // Each pass removes one point and adds one triangle, and the last three points form the final
    // one: 5 points give 2 ears and 3 triangles in all.
    while (ring.size() > 3) {
        int ear[3];
        if (!ClipEar(outline, ring, ear)) {
            Log::Error("NavMeshGeometry: a polygon of {} points crosses itself", outline.size());
            vertices_.resize(vertexMark);
            triangles_.resize(triangleMark);
            return false;
        }
        auto at = [&](int i) { return glm::vec3(outline[std::size_t(i)].x, y, outline[std::size_t(i)].y); };
        AddTriangle(at(ear[0]), at(ear[1]), at(ear[2]));
    }
    auto at = [&](int i) { return glm::vec3(outline[std::size_t(i)].x, y, outline[std::size_t(i)].y); };
    AddTriangle(at(ring[0]), at(ring[1]), at(ring[2]));
    return true;
}

void NavMeshGeometry::AddDisc(const glm::vec2& center, float radius, float y) {
    constexpr int kSides = 16;
    // Corners on a slightly larger circle, so the flat sides still cover the round bend.
    float r = radius / std::cos(glm::pi<float>() / kSides);
    glm::vec3 mid(center.x, y, center.y);
    // A fan of triangles around the centre. With 16 sides the corners lie about 2% beyond the
    // radius.
    for (int i = 0; i < kSides; ++i) {
        float a0 = glm::two_pi<float>() * float(i) / kSides, a1 = glm::two_pi<float>() * float(i + 1) / kSides;
        AddTriangle(mid, mid + glm::vec3(std::cos(a0) * r, 0, std::sin(a0) * r),
                    mid + glm::vec3(std::cos(a1) * r, 0, std::sin(a1) * r));
    }
}

bool NavMeshGeometry::AddStrip(const std::vector<glm::vec2>& line, float width, float y) {
    // Written as a negation so that a NaN width is refused too.
    if (line.size() < 2 || !(width > 0.0f)) {
        Log::Error("NavMeshGeometry: a strip needs 2 or more points and a positive width, got {} points, width {}",
                   line.size(), width);
        return false;
    }
    float half = width * 0.5f;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        glm::vec2 p = line[i], q = line[i + 1];
        // A repeated point has no direction, and normalizing it would give NaN. The bend is not
        // lost: in A, B, B, C the middle segment is skipped and the next one still puts its disc
        // at B.
        if (glm::distance(p, q) < 1e-6f) continue;
        glm::vec2 dir = glm::normalize(q - p);
        glm::vec2 side(-dir.y * half, dir.x * half);
        auto at = [y](const glm::vec2& v) { return glm::vec3(v.x, y, v.y); };
        AddTriangle(at(p - side), at(q - side), at(q + side));
        AddTriangle(at(p - side), at(q + side), at(p + side));
        // The disc fills the wedge left open on the outside of a bend. The first and last points
        // get none, so the strip ends flat. Overlapping pieces do no harm, as rasterizing merges
        // them.
        if (i > 0) AddDisc(p, half, y);
    }
    return true;
}

void NavMeshGeometry::AddObstacle(const glm::vec3& center, const glm::vec3& size) {
    // Taking the absolute size keeps min below max even when a negative size is given.
    glm::vec3 half = glm::abs(size) * 0.5f;
    obstacles_.push_back({center - half, center + half});
}

void NavMeshGeometry::Clear() {
    vertices_.clear();
    triangles_.clear();
    obstacles_.clear();
}

// t is a fraction of the line's whole length, and side shifts the point toward the same side as
// AddStrip's side vector. On (0,0), (4,0), (4,6) with t = 0.7 and side = 1, want is 7; the first
// segment uses up 4, leaving 3 along the second, so (4,3) shifts to (3,0,3).
glm::vec3 PointAlongLine(const std::vector<glm::vec2>& line, float t, float side) {
    if (line.empty()) return glm::vec3(0.0f);
    float total = 0.0f;
    for (std::size_t i = 1; i < line.size(); ++i) total += glm::distance(line[i - 1], line[i]);
    float want = t * total;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float len = glm::distance(line[i - 1], line[i]);
        if (len <= 0.0f) continue;
        // The last segment takes whatever is left, and the min below holds it to the end point, so
        // a t above 1 or a rounding error stops there.
        if (want <= len || i + 1 == line.size()) {
            const glm::vec2 dir = (line[i] - line[i - 1]) / len;
            const glm::vec2 p = line[i - 1] + dir * std::min(want, len) + glm::vec2(-dir.y, dir.x) * side;
            return {p.x, 0.0f, p.y};
        }
        want -= len;
    }
    // Reached when the line is a single point or all its points coincide; there is no direction
    // then, so side is ignored.
    return {line.back().x, 0.0f, line.back().y};
}

}  // namespace wm
