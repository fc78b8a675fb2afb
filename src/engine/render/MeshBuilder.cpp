// MeshBuilder: every shape is a set of flat convex faces, fanned into triangles.
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/Log.h"

namespace wm {

// Turns simple shape parameters into an indexed triangle list gathered in one mesh. The shape
// methods work out corners and pass each face to Polygon, which places it with the current
// transform, finds its normal and appends its vertices; Append instead copies finished geometry
// in. Colour, glow and transform are read when a face is added, so they must be set before the
// shape they apply to. Taking the mesh empties it but keeps those three settings for the next one.
MeshBuilder& MeshBuilder::SetColor(const glm::vec4& color) {
    color_ = color;
    return *this;
}

MeshBuilder& MeshBuilder::SetGlow(float glow) {
    glow_ = std::clamp(glow, 0.0f, 1.0f);
    return *this;
}

MeshBuilder& MeshBuilder::SetTransform(const glm::mat4& transform) {
    transform_ = transform;
    return *this;
}

// Brings a side count into range: 2 becomes 3, the least that encloses an area, and 100 becomes
// 64, the most corners Polygon keeps, so a full cap always fits.
int MeshBuilder::ClampSegments(int segments) {
    if (segments >= 3 && segments <= 64) return segments;
    Log::Warning("MeshBuilder: {} segments; expected 3..64", segments);
    return std::clamp(segments, 3, 64);
}

// Faces share no vertices, even along a common edge, because each vertex carries its own face's
// normal; that is what gives flat shading. Fewer than three corners add nothing, and corners past
// the 64th are dropped.
MeshBuilder& MeshBuilder::Polygon(std::span<const glm::vec3> corners) {
    if (corners.size() < 3) return *this;
    std::array<glm::vec3, 64> placed;
    std::size_t n = std::min(corners.size(), placed.size());
    for (std::size_t i = 0; i < n; ++i) placed[i] = Place(corners[i]);
    // Newell's normal: robust for any convex polygon, even with a near-degenerate first corner.
    glm::vec3 normal(0.0f);
    // Works on the placed corners, so the normal already follows rotation and uneven scale. Corner
    // order decides its sign: counter-clockwise corners give a normal toward the viewer.
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& a = placed[i];
        const glm::vec3& b = placed[(i + 1) % n];
        normal += glm::vec3((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
    }
    // The summed vector is twice the face's area long, so a face collapsed to a line or point,
    // such as the side of a zero-height box, is left out before the division.
    float length = glm::length(normal);
    if (length < 1e-12f) return *this;
    normal /= length;
    auto first = std::uint32_t(mesh_.vertices.size());
    for (std::size_t i = 0; i < n; ++i) mesh_.vertices.push_back({placed[i], normal, color_, glow_});
    // A fan around the first corner, which covers the face only if it is convex: four corners give
    // triangles 0,1,2 and 0,2,3.
    for (std::uint32_t i = 1; i + 1 < n; ++i)
        mesh_.indices.insert(mesh_.indices.end(), {first, first + i, first + i + 1});
    return *this;
}

MeshBuilder& MeshBuilder::Box(const glm::vec3& c, const glm::vec3& size, unsigned skip) {
    glm::vec3 h = size * 0.5f;
    auto p = [&](float x, float y, float z) { return c + glm::vec3(x * h.x, y * h.y, z * h.z); };
    // Each row runs counter-clockwise seen from outside the box, as Polygon needs; reordering a
    // row's corners can turn its face inward.
    const std::array<std::array<glm::vec3, 4>, 6> faces{{
        {p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1)},      // +x
        {p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1)},  // -x
        {p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1)},      // +y
        {p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1)},  // -y
        {p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1)},      // +z
        {p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1)},  // -z
    }};
    // The faces in the order of Skip's bits.
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (!(skip & (1u << i))) Polygon(faces[i]);
    return *this;
}

MeshBuilder& MeshBuilder::Roof(const glm::vec3& b, const glm::vec3& size) {
    float hx = size.x * 0.5f, hz = size.z * 0.5f;
    glm::vec3 l0 = b + glm::vec3(-hx, 0, -hz), l1 = b + glm::vec3(-hx, 0, hz);
    glm::vec3 r0 = b + glm::vec3(hx, 0, -hz), r1 = b + glm::vec3(hx, 0, hz);
    glm::vec3 ridgeL = b + glm::vec3(-hx, size.y, 0), ridgeR = b + glm::vec3(hx, size.y, 0);
    const std::array<glm::vec3, 4> front{l1, r1, ridgeR, ridgeL}, back{r0, l0, ridgeL, ridgeR};
    const std::array<glm::vec3, 4> bottom{l0, r0, r1, l1};
    const std::array<glm::vec3, 3> left{l0, l1, ridgeL}, right{r1, r0, ridgeR};
    Polygon(front).Polygon(back).Polygon(bottom).Polygon(left).Polygon(right);
    return *this;
}

MeshBuilder& MeshBuilder::Pyramid(const glm::vec3& b, const glm::vec3& size) {
    float hx = size.x * 0.5f, hz = size.z * 0.5f;
    const std::array<glm::vec3, 4> base{b + glm::vec3(-hx, 0, -hz), b + glm::vec3(hx, 0, -hz), b + glm::vec3(hx, 0, hz),
                                        b + glm::vec3(-hx, 0, hz)};
    glm::vec3 apex = b + glm::vec3(0, size.y, 0);
    Polygon(base);
    for (std::size_t i = 0; i < 4; ++i) {
        // The base is wound to face down, so each side takes its base edge in reverse order to
        // face outward.
        const std::array<glm::vec3, 3> side{base[(i + 1) % 4], base[i], apex};
        Polygon(side);
    }
    return *this;
}

namespace {
// Corners of an upright regular polygon, counter-clockwise seen from above.
std::vector<glm::vec3> Ring(const glm::vec3& center, float radius, int segments) {
    std::vector<glm::vec3> ring;
    for (int i = 0; i < segments; ++i) {
        float a = glm::two_pi<float>() * float(i) / float(segments);
        // The minus on sine makes growing angles run counter-clockwise from above, since z points
        // toward the viewer there. The first corner is not repeated at the end, so callers wrap
        // the index themselves.
        ring.push_back(center + glm::vec3(std::cos(a) * radius, 0.0f, -std::sin(a) * radius));
    }
    return ring;
}
}  // namespace

// With 8 segments and both caps this adds 28 triangles: 6 for each cap and 2 for each side. Only
// the top and bottom bits of the skip mask are looked at.
MeshBuilder& MeshBuilder::Cylinder(const glm::vec3& b, float radius, float height, int segments, unsigned skip) {
    segments = ClampSegments(segments);
    std::vector<glm::vec3> bottom = Ring(b, radius, segments);
    std::vector<glm::vec3> top = Ring(b + glm::vec3(0, height, 0), radius, segments);
    if (!(skip & Skip::kTop)) Polygon(top);
    // The ring faces up as built; reversed, it faces down for the bottom cap.
    std::vector<glm::vec3> down(bottom.rbegin(), bottom.rend());
    if (!(skip & Skip::kBottom)) Polygon(down);
    for (std::size_t i = 0; i < bottom.size(); ++i) {
        std::size_t j = (i + 1) % bottom.size();
        const std::array<glm::vec3, 4> side{bottom[i], bottom[j], top[j], top[i]};
        Polygon(side);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cone(const glm::vec3& b, float radius, float height, int segments, unsigned skip) {
    segments = ClampSegments(segments);
    std::vector<glm::vec3> ring = Ring(b, radius, segments);
    glm::vec3 apex = b + glm::vec3(0, height, 0);
    std::vector<glm::vec3> down(ring.rbegin(), ring.rend());
    if (!(skip & Skip::kBottom)) Polygon(down);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const std::array<glm::vec3, 3> side{ring[i], ring[(i + 1) % ring.size()], apex};
        Polygon(side);
    }
    return *this;
}

// Keeps the source's glow as well as its colours. The source must not be this builder's own mesh,
// whose vectors grow during the loops.
MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
    auto first = std::uint32_t(mesh_.vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns (0.71, 0.71, 0) into (0.45, 0.89, 0) once normalised. The transform must be
    // invertible.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform_)));
    for (const MeshVertex& v : mesh.vertices)
        mesh_.vertices.push_back({Place(v.position), glm::normalize(normalMatrix * v.normal), v.color, v.glow});
    // Source indices count from zero, so they are shifted past the vertices already here.
    for (std::uint32_t i : mesh.indices) mesh_.indices.push_back(first + i);
    return *this;
}

// Leaves an empty mesh behind, so the next shape's indices start at zero again.
Mesh MeshBuilder::Take() { return std::exchange(mesh_, Mesh{}); }

std::shared_ptr<Mesh> MeshBuilder::Share() { return std::make_shared<Mesh>(Take()); }

}  // namespace wm
