// BuildingArt: a shop assembled from its kind's style and its model number.
#include "scene/art/BuildingArt.h"

#include <algorithm>

#include "scene/art/ArtShapes.h"
#include "scene/art/BuildingStyles.h"

namespace wm::art {

namespace {

// The shop stands toward the back of its plot, leaving the front corners to the decorations.
constexpr float kBackShift = 0.15f;
// Across the street the plot is 2 wide, and the wing takes 0.22 of it.
constexpr float kMaxWidth = 1.55f;
const glm::vec4 kGlass = Rgb(0x9ad1ff);
const glm::vec4 kGold = Rgb(0xffc933);

struct Shape {
    float width, depth, cx, front, ground, upper;
    int floors;
    float top() const { return ground + upper * float(floors - 1); }
};

Shape ShapeFor(const BuildingStyle& style, int model) {
    Shape s;
    s.width = std::min(style.width * (1.0f + 0.025f * float(model)), kMaxWidth);
    s.depth = std::min(style.depth * (1.0f + 0.025f * float(model)), 1.6f);
    s.cx = kBackShift;
    s.front = s.cx - s.depth / 2;
    s.ground = style.floor;
    s.upper = style.floor * 0.55f;
    // The reform table reaches models 0..4 first, so those grow the most: a second floor at 3.
    s.floors = 1 + (model >= 3) + (model >= 6) + (model >= 9) + (style.roofKind == RoofKind::Tower && model >= 3);
    return s;
}

void Walls(MeshBuilder& b, const BuildingStyle& style, const Shape& s, int model) {
    b.SetColor(Rgb(0xb8b8b0)).Box({s.cx, 0.04f, 0}, {s.depth + 0.12f, 0.08f, s.width + 0.12f});
    // Every storey's top is under the trim of the next or under the roof.
    b.SetColor(style.wall).Box({s.cx, s.ground / 2, 0}, {s.depth, s.ground, s.width}, Skip::kTop);
    for (int f = 1; f < s.floors; ++f) {
        const float y = s.ground + s.upper * (float(f) - 0.5f);
        // Upper storeys alternate a shade so the floors read apart.
        b.SetColor(Shade(style.wall, f % 2 ? -0.06f : 0.04f))
            .Box({s.cx, y, 0}, {s.depth * 0.96f, s.upper, s.width * 0.96f}, Skip::kTop);
        WindowRow(b, s.front + s.depth * 0.02f, y + 0.02f, s.width * 0.9f, 2 + model / 4, kGlass, style.trim);
        b.SetColor(style.trim)
            .Box({s.cx, s.ground + s.upper * float(f - 1), 0}, {s.depth + 0.04f, 0.05f, s.width + 0.04f});
    }
    // Ground floor: a door in the middle and a shop window on either side.
    Door(b, s.front, 0.0f, 0.26f, s.ground * 0.62f, style.trim);
    const float side = s.width * 0.3f;
    for (float z : {-side, side}) {
        b.SetColor(style.trim)
            .Box({s.front - 0.02f, s.ground * 0.42f, z}, {0.04f, s.ground * 0.44f, s.width * 0.26f}, Skip::kPlusX);
        b.SetColor(kGlass).SetGlow(1.0f).Box({s.front - 0.045f, s.ground * 0.42f, z},
                                             {0.02f, s.ground * 0.36f, s.width * 0.22f}, Skip::kPlusX);
        b.SetGlow(0.0f);
    }
}

void RoofOn(MeshBuilder& b, const BuildingStyle& style, const Shape& s, int model) {
    const float top = s.top(), w = s.width + 0.12f, d = s.depth + 0.12f;
    switch (style.roofKind) {
        case RoofKind::Gable:
            b.SetColor(style.roof).Roof({s.cx, top, 0}, {d, 0.42f + 0.02f * float(model), w});
            break;
        case RoofKind::Hip:
            b.SetColor(style.roof).Pyramid({s.cx, top, 0}, {d, 0.45f, w});
            break;
        case RoofKind::Flat:
            b.SetColor(style.trim).Box({s.cx, top + 0.05f, 0}, {d, 0.1f, w});
            b.SetColor(style.roof).Box({s.cx, top + 0.11f, 0}, {d - 0.16f, 0.03f, w - 0.16f});
            break;
        case RoofKind::Dome:
            b.SetColor(style.trim).Box({s.cx, top + 0.04f, 0}, {d, 0.08f, w});
            b.SetColor(style.roof).Cylinder({s.cx, top + 0.08f, 0}, std::min(d, w) * 0.42f, 0.14f, 12);
            b.SetColor(Shade(style.roof, 0.2f)).Cone({s.cx, top + 0.22f, 0}, std::min(d, w) * 0.42f, 0.28f, 12);
            break;
        case RoofKind::Tower:
            b.SetColor(style.trim).Box({s.cx, top + 0.05f, 0}, {d, 0.1f, w});
            b.SetColor(style.wall)
                .Box({s.cx + 0.1f, top + 0.3f, 0}, {s.depth * 0.5f, 0.4f, s.width * 0.4f}, Skip::kTop);
            b.SetColor(style.roof).Pyramid({s.cx + 0.1f, top + 0.5f, 0}, {s.depth * 0.56f, 0.3f, s.width * 0.46f});
            break;
    }
}

// A lower wing beside the shop from the fifth model on, so a reformed shop fills its plot.
void Wing(MeshBuilder& b, const BuildingStyle& style, const Shape& s) {
    const float wz = s.width / 2 + 0.1f, h = s.ground * 0.8f;
    b.SetColor(Shade(style.wall, -0.1f)).Box({s.cx + 0.1f, h / 2, wz}, {s.depth * 0.7f, h, 0.2f}, Skip::kTop);
    b.SetColor(style.roof).Box({s.cx + 0.1f, h + 0.03f, wz}, {s.depth * 0.74f, 0.06f, 0.22f});
    b.SetColor(kGlass)
        .SetGlow(kWindowGlow)
        .Box({s.cx + 0.1f - s.depth * 0.35f - 0.01f, h * 0.55f, wz}, {0.02f, h * 0.4f, 0.16f});
    b.SetGlow(0.0f);
}

void RoofExtras(MeshBuilder& b, const BuildingStyle& style, const Shape& s, int model) {
    const float top = s.top();
    if (style.roofKind == RoofKind::Gable || style.roofKind == RoofKind::Hip) {
        b.SetColor(Rgb(0x9c6644)).Box({s.cx + s.depth * 0.2f, top + 0.35f, -s.width * 0.3f}, {0.14f, 0.4f, 0.14f});
    } else {
        // Flat and domed roofs carry a little garden of pots, a water tank on the tall ones.
        FlowerPot(b, {s.cx + s.depth * 0.25f, top + 0.1f, s.width * 0.32f}, style.awningA);
        FlowerPot(b, {s.cx + s.depth * 0.25f, top + 0.1f, -s.width * 0.32f}, style.awningB);
    }
    if (model >= 6) {
        b.SetColor(Rgb(0x8d99ae)).Cylinder({s.cx + s.depth * 0.3f, top, s.width * 0.42f}, 0.015f, 0.8f, 4);
        b.SetColor(style.awningA)
            .Box({s.cx + s.depth * 0.3f, top + 0.7f, s.width * 0.42f + 0.12f}, {0.02f, 0.14f, 0.22f});
    }
}

void FrontDressing(MeshBuilder& b, const BuildingStyle& style, const Shape& s, int model) {
    if (model >= 1) Awning(b, s.front, s.ground * 0.9f, s.width * 0.94f, style.awningA, style.awningB);
    if (model >= 2) {
        const float y = s.ground + 0.02f;
        const float signW = s.width * (0.55f + 0.03f * float(model)), signH = 0.22f + 0.01f * float(model);
        SignBoard(b, s.front, y + signH / 2 - 0.05f, signW, signH, style.sign, model >= 8 ? kGold : style.trim);
        style.emblem(b, {s.front - 0.2f, y + signH + 0.28f, 0}, 0.9f + 0.04f * float(model));
    } else {
        // A first shop wears its emblem small above the door.
        style.emblem(b, {s.front - 0.12f, s.ground * 0.9f + 0.12f, 0}, 0.6f);
    }
    if (model >= 4) {
        FlowerPot(b, {s.front - 0.12f, 0.0f, -s.width * 0.5f + 0.1f}, style.awningA);
        FlowerPot(b, {s.front - 0.12f, 0.0f, s.width * 0.5f - 0.1f}, style.awningA);
    }
    if (model >= 8) {
        // Fully reformed: a gold cornice and a row of lights along it.
        const float top = s.top();
        b.SetColor(kGold).Box({s.cx, top - 0.03f, 0}, {s.depth + 0.08f, 0.06f, s.width + 0.08f});
        for (int i = 0; i < 6; ++i)
            b.SetColor(Rgb(0xfff3b0))
                .Box({s.front - 0.05f, top - 0.08f, -s.width * 0.45f + s.width * 0.18f * float(i)},
                     {0.05f, 0.05f, 0.05f});
    }
}

}  // namespace

Mesh BuildingArt::Build(int kind, int model) {
    model = std::clamp(model, 0, 9);
    const BuildingStyle& style = StyleFor(kind);
    const Shape s = ShapeFor(style, model);
    MeshBuilder b;
    Walls(b, style, s, model);
    RoofOn(b, style, s, model);
    FrontDressing(b, style, s, model);
    if (model >= 4) Wing(b, style, s);
    if (model >= 4) RoofExtras(b, style, s, model);
    return b.Take();
}

}  // namespace wm::art
