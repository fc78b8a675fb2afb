// PlotArt: tiles, fences, signs and decorations of the plots.
#include "scene/art/PlotArt.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "scene/art/ArtShapes.h"

namespace wm::art {

namespace {

// Builds the low-poly meshes of a plot from coloured boxes, cylinders, cones and pyramids. Each
// public method fills its own MeshBuilder, often through the small helpers here, and returns what
// Take() yields, so no state passes from one mesh to the next. Within a builder, colour, glow and
// transform stay set until changed, so they must be set before the shapes they apply to.
// Coordinates are centred on the plot with y up, and -x is the open side toward the street. The
// tile is 1.9 wide on a plot of 2, leaving a gap of 0.1 between neighbours.
constexpr float kTile = 1.9f;

void Tile(MeshBuilder& b, const glm::vec4& top, const glm::vec4& edge) {
    b.SetColor(edge).Box({0, 0.03f, 0}, {kTile, 0.06f, kTile});
    // Starts at 0.06, where the edge slab ends, and is 0.12 narrower, so a 0.06 border of the edge
    // colour shows all round. Objects placed at y = 0.06 sink 0.01 into it, which hides their
    // base.
    b.SetColor(top).Box({0, 0.065f, 0}, {kTile - 0.12f, 0.01f, kTile - 0.12f});
}

void Bush(MeshBuilder& b, const glm::vec3& at, float r) {
    b.SetColor(Rgb(0x52b043)).Cylinder(at, r, r * 0.9f, 7);
    // The cone sits on the cylinder's top at 0.9 r, so the whole bush is 1.5 r tall: 0.33 for r =
    // 0.22.
    b.SetColor(Rgb(0x6cc655)).Cone(at + glm::vec3(0, r * 0.9f, 0), r * 0.9f, r * 0.6f, 7);
}

// A low picket fence along the sides and back, open toward the street's camera side.
void Fence(MeshBuilder& b, const glm::vec4& color) {
    const float e = kTile / 2 - 0.06f;
    for (int i = 0; i <= 8; ++i) {
        // Nine pickets from -0.89 to 0.89, 0.2225 apart; the loop includes 8 so that both corners
        // get one.
        const float t = -e + 2 * e * float(i) / 8;
        b.SetColor(color).Box({t, 0.2f, -e}, {0.05f, 0.28f, 0.05f});
        b.SetColor(color).Box({t, 0.2f, e}, {0.05f, 0.28f, 0.05f});
        b.SetColor(color).Box({e, 0.2f, t}, {0.05f, 0.28f, 0.05f});
    }
    // The rails are 0.03 thick against the pickets' 0.05, so the pickets stand out on both faces.
    b.SetColor(color).Box({0, 0.24f, -e}, {2 * e, 0.04f, 0.03f});
    b.SetColor(color).Box({0, 0.24f, e}, {2 * e, 0.04f, 0.03f});
    b.SetColor(color).Box({e, 0.24f, 0}, {0.03f, 0.04f, 2 * e});
}

void Bench(MeshBuilder& b, const glm::vec3& at) {
    b.SetColor(Rgb(0xb5651d)).Box(at + glm::vec3(0, 0.16f, 0), {0.16f, 0.04f, 0.4f});
    // The backrest is on the +x side, so the bench faces the street.
    b.SetColor(Rgb(0xb5651d)).Box(at + glm::vec3(0.07f, 0.26f, 0), {0.03f, 0.14f, 0.4f});
    // The legs' tops are under the seat.
    for (float z : {-0.16f, 0.16f})
        b.SetColor(Rgb(0x444444)).Box(at + glm::vec3(0, 0.07f, z), {0.14f, 0.14f, 0.03f}, Skip::kTop);
}

void Lamp(MeshBuilder& b, const glm::vec3& at, float height) {
    // A pole a few pixels wide, its top under the light.
    b.SetColor(Rgb(0x37474f)).Cylinder(at, 0.03f, height, 4, Skip::kTop);
    // The light fills the 0.1 above the pole and the hood starts where it ends, so the lamp is
    // `height` + 0.16 tall.
    b.SetColor(Rgb(0xfff3b0)).Box(at + glm::vec3(0, height + 0.05f, 0), {0.1f, 0.1f, 0.1f});
    b.SetColor(Rgb(0x37474f)).Pyramid(at + glm::vec3(0, height + 0.1f, 0), {0.14f, 0.06f, 0.14f});
}

}  // namespace

Mesh PlotArt::Unopened() {
    MeshBuilder b;
    Tile(b, Rgb(0x66b246), Rgb(0x4a8a33));
    // Surveyor's stakes at the corners mark the lot out from the grass around it.
    const float e = kTile / 2 - 0.08f;
    for (float x : {-e, e})
        for (float z : {-e, e}) {
            b.SetColor(Rgb(0xf8f9fa)).Box({x, 0.15f, z}, {0.05f, 0.2f, 0.05f});
            // The cap is slightly wider than the stake and overlaps its top by 0.005, so no stake
            // colour shows through.
            b.SetColor(Rgb(0xff7b00)).Box({x, 0.27f, z}, {0.06f, 0.05f, 0.06f});
        }
    Bush(b, {-0.4f, 0.06f, -0.5f}, 0.18f);
    Bush(b, {0.5f, 0.06f, 0.4f}, 0.22f);
    b.SetColor(Rgb(0xb0b0a8)).Box({0.2f, 0.09f, -0.3f}, {0.16f, 0.06f, 0.12f});
    return b.Take();
}

Mesh PlotArt::ForSale() {
    MeshBuilder b;
    Tile(b, Rgb(0xe9c98f), Rgb(0xc9a46a));
    Fence(b, Rgb(0xffffff));
    return b.Take();
}

Mesh PlotArt::Owned() {
    MeshBuilder b;
    // The slabs added below reach 0.0745, just above this tile's top at 0.07, so the two surfaces
    // do not flicker. They are 0.42 wide at steps of 0.44, and where i + j is even the tile itself
    // shows as the other stone.
    Tile(b, Rgb(0xe6e2d8), Rgb(0xbdb7a8));
    // Paving slabs in a checker of two light stones.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if ((i + j) % 2)
                b.SetColor(Rgb(0xd6d0c2))
                    .Box({-0.66f + 0.44f * float(i), 0.072f, -0.66f + 0.44f * float(j)}, {0.42f, 0.005f, 0.42f});
    return b.Take();
}

Mesh PlotArt::Locked() {
    MeshBuilder b;
    Tile(b, Rgb(0x9aa0a6), Rgb(0x7a8086));
    const float e = kTile / 2 - 0.1f;
    for (float x : {-e, e})
        for (float z : {-e, e}) b.SetColor(Rgb(0xffb703)).Cylinder({x, 0.06f, z}, 0.05f, 0.32f, 6);
    for (float z : {-e, e}) b.SetColor(Rgb(0x343a40)).Box({0, 0.3f, z}, {2 * e, 0.03f, 0.03f});
    // Only the street side gets a cross chain; the back stays open between its posts.
    b.SetColor(Rgb(0x343a40)).Box({-e, 0.3f, 0}, {0.03f, 0.03f, 2 * e});
    // The padlock on the front chain.
    b.SetColor(Rgb(0xffc933)).Box({-e - 0.03f, 0.24f, 0}, {0.06f, 0.16f, 0.2f});
    // The shackle starts at 0.31, inside the body that ends at 0.32, and is thinner, so it seems
    // to come out of it.
    b.SetColor(Rgb(0x8d99ae)).Box({-e - 0.03f, 0.36f, 0}, {0.04f, 0.1f, 0.12f});
    return b.Take();
}

Mesh PlotArt::Sign() {
    MeshBuilder b;
    b.SetColor(Rgb(0x8a5a3b)).Box({-0.6f, 0.35f, 0}, {0.06f, 0.7f, 0.06f});
    b.SetColor(Rgb(0xffffff)).Box({-0.64f, 0.7f, 0}, {0.04f, 0.34f, 0.56f});
    // Each layer of the sign lies a little further toward -x than the one before: the board's face
    // is at -0.66, the red panel's at -0.67 and the stripe's at about -0.675. Equal depths would
    // flicker.
    b.SetColor(Rgb(0xe63946)).Box({-0.665f, 0.7f, 0}, {0.01f, 0.26f, 0.48f});
    b.SetColor(Rgb(0xffffff)).Box({-0.672f, 0.7f, 0}, {0.005f, 0.05f, 0.34f});
    return b.Take();
}

Mesh PlotArt::SaleSign() {
    MeshBuilder b;
    b.SetColor(Rgb(0x8d99ae)).Cylinder({-0.85f, 0.06f, -0.85f}, 0.02f, 1.1f, 5);
    // The banner spans z from -0.84 to -0.52, so its near edge is inside the pole and it hangs to
    // one side.
    b.SetColor(Rgb(0xff006e)).Box({-0.85f, 1.0f, -0.68f}, {0.02f, 0.24f, 0.32f});
    b.SetColor(Rgb(0xffbe0b)).Box({-0.865f, 1.0f, -0.68f}, {0.01f, 0.1f, 0.22f});
    return b.Take();
}

Mesh PlotArt::Balloon() {
    MeshBuilder b;
    b.SetColor(Rgb(0xdddddd)).Box({0, 1.3f, 0}, {0.01f, 0.6f, 0.01f});
    b.SetColor(Rgb(0xff4d6d)).Cylinder({0, 1.6f, 0}, 0.2f, 0.26f, 10);
    b.SetColor(Rgb(0xff4d6d)).Cone({0, 1.86f, 0}, 0.2f, 0.14f, 10);
    // The rotation applies first, about the origin, and the lift second, so the next cone has its
    // base at 1.6 and points down to 1.44. In the other order it would end up below the ground.
    // Shapes added after this would be flipped too unless the transform is reset.
    b.SetTransform(
        glm::rotate(glm::translate(glm::mat4(1.0f), {0, 1.6f, 0}), glm::radians(180.0f), glm::vec3(1, 0, 0)));
    b.SetColor(Rgb(0xff4d6d)).Cone({0, 0, 0}, 0.2f, 0.16f, 10);
    return b.Take();
}

Mesh PlotArt::Wood() {
    MeshBuilder b;
    // Planks are 0.06 thick at steps of 0.07, leaving a thin gap. Each shifts 0.02 along x and the
    // odd ones 0.05 along z, so the pile looks loosely stacked: the last is centred at (-0.14,
    // 0.31, 0.05).
    for (int i = 0; i < 4; ++i)
        b.SetColor(Rgb(i % 2 ? 0xd4a373 : 0xbc8a5f))
            .Box({-0.2f + 0.02f * float(i), 0.1f + 0.07f * float(i), 0.05f * float(i % 2)}, {0.9f, 0.06f, 0.16f});
    b.SetColor(Rgb(0xffb703)).Box({0.4f, 0.2f, -0.5f}, {0.3f, 0.3f, 0.3f});
    return b.Take();
}

namespace {

// A flat ring of `segments` slabs around the origin, `radius` out and `width` wide, lying at `y`.
void Ring(MeshBuilder& b, float radius, float width, float y, int segments) {
    const float step = glm::two_pi<float>() / float(segments);
    // The length at which neighbouring slabs meet on the ring's centre line, plus 0.01 of overlap
    // to close the joints. For radius 1.02 and 20 segments that is 0.323 + 0.01. It needs at least
    // 3 segments, as the tangent has no usable value at 2.
    const float chord = 2.0f * radius * std::tan(step / 2.0f) + 0.01f;
    for (int i = 0; i < segments; ++i) {
        const float a = step * float(i);
        // The angle is negated because a positive turn about y takes +x toward -z, while the
        // position moves toward +z. This way each slab's width points outward.
        b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), {radius * std::cos(a), y, radius * std::sin(a)}), -a,
                                   glm::vec3(0, 1, 0)));
        b.Box({0, 0, 0}, {width, 0.04f, chord}, Skip::kBottom);
    }
    // Without this, shapes added after the ring would be placed in the last slab's frame.
    b.ResetTransform();
}

}  // namespace

Mesh PlotArt::MoveHandle() {
    // Around the shop's foot, wider than any shop, with arrows pointing out from each side: this
    // one can be picked up. The arrows glow so the handles read at night too.
    MeshBuilder b;
    b.SetColor(Rgb(0x4cc9f0)).SetGlow(0.6f);
    Ring(b, 1.02f, 0.12f, 0.1f, 20);
    const glm::vec3 dirs[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    // The ring ends at 1.08 and these pyramids start at 1.1, so they stand just clear of it.
    for (const auto& d : dirs) b.SetColor(Rgb(0xffffff)).Pyramid(glm::vec3(0, 0.1f, 0) + d * 1.2f, {0.2f, 0.16f, 0.2f});
    b.SetGlow(0.0f);
    return b.Take();
}

Mesh PlotArt::MoveTarget() {
    // Where a carried shop would land: a bright green ring with a second one inside it.
    MeshBuilder b;
    b.SetColor(Rgb(0x80ed99)).SetGlow(0.8f);
    // The rings cover 0.87 to 1.03 and 0.56 to 0.64, so they can share one height without
    // overlapping.
    Ring(b, 0.95f, 0.16f, 0.1f, 20);
    Ring(b, 0.6f, 0.08f, 0.1f, 16);
    b.SetGlow(0.0f);
    return b.Take();
}

Mesh PlotArt::Decoration(int i) {
    MeshBuilder b;
    // Wraps any index into 0 to 8. The second step is needed because % keeps the sign in C++: 9
    // gives 0, and -1 gives 8, which takes the default case.
    switch (((i % kDecorations) + kDecorations) % kDecorations) {
        case 0:
            FlowerPot(b, {-0.85f, 0.06f, -0.82f}, Rgb(0xff5d8f));
            break;
        case 1:
            FlowerPot(b, {-0.85f, 0.06f, 0.82f}, Rgb(0xffd166));
            break;
        case 2:
            Bench(b, {-0.86f, 0.06f, -0.5f});
            break;
        case 3:
            Lamp(b, {-0.88f, 0.06f, 0.55f}, 0.7f);
            break;
        case 4:
            b.SetColor(Rgb(0x4c9a2a)).Box({0.9f, 0.2f, 0}, {0.14f, 0.28f, 1.7f});
            b.SetColor(Rgb(0x5fb236)).Box({0.9f, 0.36f, 0}, {0.1f, 0.05f, 1.6f});
            break;
        case 5:
            Tree(b, {0.75f, 0.06f, -0.8f}, 0.8f, Rgb(0x43aa8b));
            break;
        case 6:
            Tree(b, {0.75f, 0.06f, 0.8f}, 0.8f, Rgb(0x90be6d));
            break;
        case 7:
            b.SetColor(Rgb(0xadb5bd)).Cylinder({-0.88f, 0.06f, -0.28f}, 0.015f, 0.9f, 4);
            b.SetColor(Rgb(0x3a86ff)).Box({-0.88f, 0.86f, -0.4f}, {0.02f, 0.14f, 0.22f});
            break;
        default:
            b.SetColor(Rgb(0xced4da)).Cylinder({-0.86f, 0.06f, 0.3f}, 0.13f, 0.08f, 10);
            // The water is narrower than the basin, leaving a rim of 0.03, and lies on its top at
            // 0.14.
            b.SetColor(Rgb(0x48cae4)).Cylinder({-0.86f, 0.14f, 0.3f}, 0.1f, 0.01f, 10);
            b.SetColor(Rgb(0xced4da)).Cylinder({-0.86f, 0.14f, 0.3f}, 0.025f, 0.14f, 6);
            break;
    }
    return b.Take();
}

}  // namespace wm::art
