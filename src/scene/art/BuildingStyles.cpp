// BuildingStyles: palettes, proportions and emblems of the shop kinds.
#include "scene/art/BuildingStyles.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "scene/art/ArtShapes.h"

namespace wm::art {

namespace {

// Builds small roof and sign emblems from coloured primitives and ties each one to a row of
// colours, roof kind and proportions. A caller asks StyleFor for a kind, gets a reference into the
// constant table, and can then call that row's emblem pointer with its own MeshBuilder, a centre
// and a size. The emblem functions multiply their offsets and dimensions by the size, so a shape
// scales about the point it is given. They keep no state of their own and leave the builder on the
// last colour they set.
void Bowl(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0xf4f1ea)).Cylinder(p + glm::vec3(0, -0.1f, 0) * s, 0.16f * s, 0.16f * s, 10);
    // Measured up from its base, the white cylinder ends at -0.1 + 0.16 = 0.06 and this disc at
    // 0.07, so the filling shows just above the rim.
    b.SetColor(Rgb(0xf2c14e)).Cylinder(p + glm::vec3(0, 0.05f, 0) * s, 0.14f * s, 0.02f * s, 10);
    b.SetColor(Rgb(0x7a4a2a)).Box(p + glm::vec3(0.02f, 0.18f, 0.04f) * s, glm::vec3(0.02f, 0.3f, 0.02f) * s);
    b.SetColor(Rgb(0x7a4a2a)).Box(p + glm::vec3(0.02f, 0.18f, 0.09f) * s, glm::vec3(0.02f, 0.3f, 0.02f) * s);
}

void Loaf(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0xd9913f)).Box(p, glm::vec3(0.22f, 0.12f, 0.4f) * s);
    // Starts at 0.06, half the box's 0.12 height, so it rests on the box; change the two together.
    b.SetColor(Rgb(0xc07a2c)).Roof(p + glm::vec3(0, 0.06f, 0) * s, glm::vec3(0.22f, 0.1f, 0.4f) * s);
}

void Flower(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0x3f9b45)).Cylinder(p + glm::vec3(0, -0.2f, 0) * s, 0.025f * s, 0.3f * s, 5);
    b.SetColor(Rgb(0xff5d8f)).Cylinder(p + glm::vec3(0, 0.08f, 0) * s, 0.16f * s, 0.06f * s, 6);
    // Raised 0.01 above the petals and nudged towards the camera, so its faces don't coincide with
    // theirs.
    b.SetColor(Rgb(0xffe066)).Cylinder(p + glm::vec3(-0.01f, 0.09f, 0) * s, 0.06f * s, 0.06f * s, 6);
}

void Cup(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0xffffff)).Cylinder(p + glm::vec3(0, -0.12f, 0) * s, 0.13f * s, 0.24f * s, 10);
    b.SetColor(Rgb(0x6b3e26)).Cylinder(p + glm::vec3(0, 0.1f, 0) * s, 0.11f * s, 0.03f * s, 10);
    // The handle spans z 0.13 to 0.19, so it starts exactly at the cup's 0.13 radius.
    b.SetColor(Rgb(0xffffff)).Box(p + glm::vec3(0, 0, 0.16f) * s, glm::vec3(0.05f, 0.12f, 0.06f) * s);
    b.SetColor(Rgb(0xeeeeee)).Cylinder(p + glm::vec3(0, -0.14f, 0) * s, 0.2f * s, 0.02f * s, 10);
}

void Books(MeshBuilder& b, const glm::vec3& p, float s) {
    const unsigned colors[] = {0xc0392b, 0x2e86de, 0x27ae60, 0xf39c12};
    // Steps of 0.08 under 0.07-thick books leave thin gaps; each book is smaller than the one
    // below, and odd ones shift 0.02 along z.
    for (int i = 0; i < 4; ++i)
        b.SetColor(Rgb(colors[i])).Box(p + glm::vec3(0, -0.15f + 0.08f * float(i), 0.02f * float(i % 2)) * s,
                                       glm::vec3(0.26f - 0.02f * float(i), 0.07f, 0.36f - 0.03f * float(i)) * s);
}

void Toys(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0xe74c3c)).Box(p + glm::vec3(0, -0.1f, -0.12f) * s, glm::vec3(0.18f) * s);
    b.SetColor(Rgb(0x3498db)).Box(p + glm::vec3(0, -0.1f, 0.1f) * s, glm::vec3(0.18f) * s);
    // One cube height, 0.18, above the lower pair, so it rests on both and bridges the 0.04 gap
    // between them.
    b.SetColor(Rgb(0xf1c40f)).Box(p + glm::vec3(0, 0.08f, 0) * s, glm::vec3(0.18f) * s);
    b.SetColor(Rgb(0x2ecc71)).Pyramid(p + glm::vec3(0, 0.17f, 0) * s, glm::vec3(0.18f, 0.14f, 0.18f) * s);
}

void Pole(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0xdddddd)).Cylinder(p + glm::vec3(0, -0.25f, 0) * s, 0.07f * s, 0.05f * s, 8);
    // Bands run red, blue, white, blue, red. Step and height are both 0.08, so they join without
    // gaps and fill -0.2 to 0.2 between the caps.
    for (int i = 0; i < 5; ++i)
        b.SetColor(Rgb(i % 2 ? 0x2e64d8 : (i % 4 ? 0xffffff : 0xe03131)))
            .Cylinder(p + glm::vec3(0, -0.2f + 0.08f * float(i), 0) * s, 0.055f * s, 0.08f * s, 8);
    b.SetColor(Rgb(0xdddddd)).Cylinder(p + glm::vec3(0, 0.2f, 0) * s, 0.07f * s, 0.05f * s, 8);
}

void IceCream(MeshBuilder& b, const glm::vec3& p, float s) {
    // The cone points down: built upright and turned over about x.
    b.SetTransform(glm::rotate(glm::translate(glm::mat4(1.0f), p + glm::vec3(0, 0.02f, 0) * s), glm::radians(180.0f),
                               glm::vec3(1, 0, 0)));
    // Stays at the origin because the transform turns it first and then moves it to p.
    b.SetColor(Rgb(0xe0a458)).Cone({0, 0, 0}, 0.12f * s, 0.3f * s, 8);
    // Needed before the scoops, whose positions already include p; the cone's transform would flip
    // and move them again.
    b.ResetTransform();
    b.SetColor(Rgb(0xffb3c6)).Cylinder(p + glm::vec3(0, 0.02f, 0) * s, 0.14f * s, 0.1f * s, 8);
    b.SetColor(Rgb(0xfff3e0)).Cone(p + glm::vec3(0, 0.12f, 0) * s, 0.12f * s, 0.14f * s, 8);
}

// Each layer starts where the one below ends: -0.14 + 0.07 = -0.07, then -0.01, 0.02 and 0.04. A
// thicker layer means raising those above it.
void Burger(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0xe0a050)).Cylinder(p + glm::vec3(0, -0.14f, 0) * s, 0.2f * s, 0.07f * s, 10);
    b.SetColor(Rgb(0x6d3b1f)).Cylinder(p + glm::vec3(0, -0.07f, 0) * s, 0.21f * s, 0.06f * s, 10);
    b.SetColor(Rgb(0x67c23a)).Cylinder(p + glm::vec3(0, -0.01f, 0) * s, 0.22f * s, 0.03f * s, 10);
    // Four sides make a square slice whose corners stick out.
    b.SetColor(Rgb(0xf7c948)).Cylinder(p + glm::vec3(0, 0.02f, 0) * s, 0.2f * s, 0.02f * s, 4);
    b.SetColor(Rgb(0xe8a54b)).Cone(p + glm::vec3(0, 0.04f, 0) * s, 0.2f * s, 0.16f * s, 10);
}

void Dress(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0xb0b0b8)).Box(p + glm::vec3(0, 0.18f, 0) * s, glm::vec3(0.02f, 0.02f, 0.3f) * s);
    // The tip reaches -0.2 + 0.38 = 0.18, the height of the hanger bar.
    b.SetColor(Rgb(0xd63384)).Pyramid(p + glm::vec3(0, -0.2f, 0) * s, glm::vec3(0.16f, 0.38f, 0.28f) * s);
}

void Reel(MeshBuilder& b, const glm::vec3& p, float s) {
    // Four touching stripes, red first, span z -0.16 to 0.16 under a slightly wider top.
    for (int i = 0; i < 4; ++i)
        b.SetColor(Rgb(i % 2 ? 0xffffff : 0xe03131))
            .Box(p + glm::vec3(0, -0.08f, -0.12f + 0.08f * float(i)) * s, glm::vec3(0.2f, 0.28f, 0.08f) * s);
    b.SetColor(Rgb(0xfff5cc)).Pyramid(p + glm::vec3(0, 0.06f, 0) * s, glm::vec3(0.22f, 0.14f, 0.34f) * s);
}

void Star(MeshBuilder& b, const glm::vec3& p, float s) {
    b.SetColor(Rgb(0x8d99ae)).Cylinder(p + glm::vec3(0, -0.25f, 0) * s, 0.015f * s, 0.55f * s, 4);
    // Centred half its 0.24 length off the pole, so one edge meets it.
    b.SetColor(Rgb(0xe63946)).Box(p + glm::vec3(0, 0.2f, 0.12f) * s, glm::vec3(0.02f, 0.14f, 0.24f) * s);
    b.SetColor(Rgb(0xffd166)).Cylinder(p + glm::vec3(0, 0.3f, 0) * s, 0.04f * s, 0.04f * s, 6);
}

// The row index is the kind, and values follow the field order of BuildingStyle. Reordering rows
// changes which shop gets which look.
const std::array<BuildingStyle, 12> kStyles = {{
    {Rgb(0xfff1d6), Rgb(0xc0392b), Rgb(0xd64933), Rgb(0xd64933), Rgb(0xfff1d6), Rgb(0x2b2d42), RoofKind::Hip, 1.3f, 1.1f, 0.75f, Bowl},
    {Rgb(0xf6d7a7), Rgb(0x8c5a2b), Rgb(0xa0522d), Rgb(0xf4a261), Rgb(0xfff8e7), Rgb(0x6f4518), RoofKind::Gable, 1.3f, 1.1f, 0.75f, Loaf},
    {Rgb(0xe8f8e0), Rgb(0x4caf50), Rgb(0xff8fab), Rgb(0xff8fab), Rgb(0xffffff), Rgb(0x2d6a4f), RoofKind::Gable, 1.25f, 1.05f, 0.72f, Flower},
    {Rgb(0xd9b99b), Rgb(0x5c3d2e), Rgb(0x3d5a80), Rgb(0x2a9d8f), Rgb(0xf1faee), Rgb(0x3d2b1f), RoofKind::Flat, 1.4f, 1.15f, 0.78f, Cup},
    {Rgb(0x90be6d), Rgb(0x2f3e46), Rgb(0x355070), Rgb(0x577590), Rgb(0xf8f9fa), Rgb(0x1d3557), RoofKind::Gable, 1.35f, 1.1f, 0.8f, Books},
    {Rgb(0xffd166), Rgb(0xef476f), Rgb(0x118ab2), Rgb(0xef476f), Rgb(0xffd166), Rgb(0x06d6a0), RoofKind::Dome, 1.4f, 1.15f, 0.78f, Toys},
    {Rgb(0xf8f9fa), Rgb(0x1d4ed8), Rgb(0x343a40), Rgb(0x1d4ed8), Rgb(0xffffff), Rgb(0xe03131), RoofKind::Flat, 1.2f, 1.05f, 0.8f, Pole},
    {Rgb(0xffc8dd), Rgb(0xffffff), Rgb(0xa2d2ff), Rgb(0xff85a1), Rgb(0xffffff), Rgb(0x8ecae6), RoofKind::Dome, 1.3f, 1.1f, 0.74f, IceCream},
    {Rgb(0xffb703), Rgb(0xd62828), Rgb(0xd62828), Rgb(0xd62828), Rgb(0xffb703), Rgb(0x003049), RoofKind::Flat, 1.5f, 1.15f, 0.8f, Burger},
    {Rgb(0xe9d8fd), Rgb(0x2d2d2d), Rgb(0x2d2d2d), Rgb(0x2d2d2d), Rgb(0xf8f0ff), Rgb(0x7b2cbf), RoofKind::Hip, 1.4f, 1.15f, 0.85f, Dress},
    {Rgb(0x9d4edd), Rgb(0xffd60a), Rgb(0x3c096c), Rgb(0xe63946), Rgb(0xffd60a), Rgb(0x240046), RoofKind::Flat, 1.5f, 1.3f, 0.9f, Reel},
    {Rgb(0xa8dadc), Rgb(0xf1faee), Rgb(0x1d3557), Rgb(0x457b9d), Rgb(0xf1faee), Rgb(0x1d3557), RoofKind::Tower, 1.5f, 1.3f, 0.9f, Star},
}};

}  // namespace

// Wraps any kind into the table. C++ keeps the sign in %, hence the second step: 14 gives 2, and
// -1 gives -1 + 12 = 11. The reference stays valid for the whole run.
const BuildingStyle& StyleFor(int kind) {
    const int n = int(kStyles.size());
    return kStyles[std::size_t(((kind % n) + n) % n)];
}

}  // namespace wm::art
