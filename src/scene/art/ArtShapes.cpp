// ArtShapes: shared pieces of the street's models.
#include "scene/art/ArtShapes.h"

#include <limits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace wm::art {

// Builds small street props by adding coloured boxes, cylinders and cones to a caller's
// MeshBuilder, and edits finished meshes. Facade pieces treat frontX as the wall's plane and grow
// toward -X, each layer standing further out than the one behind. The builder's colour, glow and
// transform persist between calls, so glow and transform are put back to neutral after use, while
// the colour stays whatever was set last. Footprint and DropUndersides work on the Mesh itself,
// through its vertex and index lists.
glm::vec4 Rgb(unsigned hex) {
    return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f, float(hex & 0xff) / 255.0f, 1.0f};
}

// Blends toward white for positive t and toward black for negative, by |t|, keeping alpha: a
// channel of 0.2 with t = 0.5 becomes 0.6. Keep t within -1..1, or the blend overshoots.
glm::vec4 Shade(const glm::vec4& c, float t) {
    const glm::vec3 target = t > 0.0f ? glm::vec3(1.0f) : glm::vec3(0.0f);
    return {glm::mix(glm::vec3(c), target, glm::abs(t)), c.a};
}

void WindowRow(MeshBuilder& b, float frontX, float y, float width, int count, const glm::vec4& glass,
               const glm::vec4& frame) {
    // Also guards the division by count below.
    if (count <= 0) return;
    const float step = width / float(count), pane = step * 0.55f;
    for (int i = 0; i < count; ++i) {
        // Centres each pane in its slot: width 3 with 3 windows gives z = -1, 0 and 1.
        const float z = -width / 2 + step * (float(i) + 0.5f);
        // Frames and panes are set into the face in front: their backs are never seen.
        b.SetColor(frame).Box({frontX - 0.02f, y, z}, {0.04f, pane * 1.25f + 0.06f, pane + 0.06f}, Skip::kPlusX);
        // Lit from inside at night.
        b.SetColor(glass).SetGlow(kWindowGlow).Box({frontX - 0.045f, y, z}, {0.02f, pane * 1.25f, pane}, Skip::kPlusX);
        // Without this the next frame, and whatever the caller adds next, would glow too.
        b.SetGlow(0.0f);
    }
}

void Awning(MeshBuilder& b, float frontX, float y, float width, const glm::vec4& a, const glm::vec4& c) {
    const int stripes = 5;
    const float step = width / float(stripes), reach = 0.32f;
    for (int i = 0; i < stripes; ++i) {
        const float z = -width / 2 + step * (float(i) + 0.5f);
        // Each stripe slopes down and out from the wall.
        b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), {frontX - reach / 2, y, z}), glm::radians(-25.0f),
                                   glm::vec3(0, 0, 1)));
        b.SetColor(i % 2 ? c : a).Box({0, 0, 0}, {reach, 0.04f, step});
    }
    // The front bar below is placed in model coordinates, not in a stripe's tilted ones.
    b.ResetTransform();
    b.SetColor(a).Box({frontX - reach + 0.02f, y - 0.12f, 0}, {0.03f, 0.08f, width});
}

void SignBoard(MeshBuilder& b, float frontX, float y, float width, float height, const glm::vec4& board,
               const glm::vec4& rim) {
    b.SetColor(rim).Box({frontX - 0.04f, y, 0}, {0.06f, height + 0.06f, width + 0.06f}, Skip::kPlusX);
    b.SetColor(board).Box({frontX - 0.08f, y, 0}, {0.03f, height, width}, Skip::kPlusX);
}

void Door(MeshBuilder& b, float frontX, float z, float width, float height, const glm::vec4& color) {
    b.SetColor(Shade(color, 0.5f))
        .Box({frontX - 0.015f, height / 2 + 0.02f, z}, {0.03f, height + 0.04f, width + 0.08f}, Skip::kPlusX);
    b.SetColor(color).Box({frontX - 0.035f, height / 2, z}, {0.02f, height, width}, Skip::kPlusX);
    b.SetColor(Rgb(0xffd75e))
        .Box({frontX - 0.05f, height * 0.5f, z + width * 0.3f}, {0.02f, 0.05f, 0.05f}, Skip::kPlusX);
}

void Tree(MeshBuilder& b, const glm::vec3& at, float scale, const glm::vec4& leaves) {
    // The trunk's top is inside the leaves.
    b.SetColor(Rgb(0x8a5a3b)).Cylinder(at, 0.07f * scale, 0.5f * scale, 6, Skip::kTop);
    // The tiers overlap so no gap shows: at scale 1 they span 0.4 to 0.9, 0.75 to 1.1 and 1.05 to
    // 1.4.
    b.SetColor(leaves).Cylinder(at + glm::vec3(0, 0.4f, 0) * scale, 0.42f * scale, 0.5f * scale, 8);
    b.SetColor(Shade(leaves, 0.15f)).Cylinder(at + glm::vec3(0, 0.75f, 0) * scale, 0.32f * scale, 0.35f * scale, 8);
    b.SetColor(Shade(leaves, 0.3f)).Cone(at + glm::vec3(0, 1.05f, 0) * scale, 0.22f * scale, 0.35f * scale, 8);
}

void FlowerPot(MeshBuilder& b, const glm::vec3& at, const glm::vec4& bloom) {
    // A pot a dozen pixels across reads as round with six sides; the soil hides all of its top
    // but a rim thinner than a pixel.
    b.SetColor(Rgb(0xc8643c)).Cylinder(at, 0.11f, 0.16f, 6, Skip::kTop);
    b.SetColor(Rgb(0x4caf50)).Cylinder(at + glm::vec3(0, 0.16f, 0), 0.1f, 0.06f, 6);
    b.SetColor(bloom).Pyramid(at + glm::vec3(0, 0.2f, 0), {0.16f, 0.1f, 0.16f});
}

void Wheel(MeshBuilder& b, const glm::vec3& center, float radius, float width) {
    // Turning by -90 degrees about Z lays the cylinder's upward axis along +X, so starting half a
    // width back centres the wheel on `center`.
    b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), center - glm::vec3(width / 2, 0, 0)),
                               glm::radians(-90.0f), glm::vec3(0, 0, 1)));
    b.SetColor(Rgb(0x2b2b30)).Cylinder({0, 0, 0}, radius, width, 10);
    b.SetColor(Rgb(0xd0d4da)).Cylinder({0, -0.005f, 0}, radius * 0.45f, width + 0.01f, 8);
    // The bar pokes out 0.015 on both sides, past the hub's 0.005, and makes the wheel's turning
    // visible.
    b.SetColor(Rgb(0x8d99ae)).Box({0, width / 2, 0}, {radius * 1.5f, width + 0.03f, radius * 0.22f});
    b.ResetTransform();
}

// Adds three points on one diagonal, a triangle without area: it draws no surface, yet stretches
// the mesh's extent to ±halfX and ±halfZ at ground level. Its upward normal lets it survive
// DropUndersides.
void Footprint(Mesh& mesh, float halfX, float halfZ) {
    const auto base = std::uint32_t(mesh.vertices.size());
    for (float t : {-1.0f, 0.0f, 1.0f})
        mesh.vertices.push_back({{t * halfX, 0.0f, t * halfZ}, {0, 1, 0}, {0, 0, 0, 1}});
    for (std::uint32_t i = 0; i < 3; ++i) mesh.indices.push_back(base + i);
}

void DropUndersides(Mesh& mesh) {
    constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
    // Maps old vertex numbers to new ones; a vertex is copied at its first use, so shared corners
    // stay shared and those used only by dropped faces vanish.
    std::vector<std::uint32_t> moved(mesh.vertices.size(), kUnused);
    Mesh kept;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        // Faces are flat: their first corner's normal is the face's.
        if (mesh.vertices[mesh.indices[t]].normal.y < -0.999f) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            std::uint32_t& to = moved[mesh.indices[t + k]];
            if (to == kUnused) {
                to = std::uint32_t(kept.vertices.size());
                kept.vertices.push_back(mesh.vertices[mesh.indices[t + k]]);
            }
            kept.indices.push_back(to);
        }
    }
    mesh = std::move(kept);
}

}  // namespace wm::art
