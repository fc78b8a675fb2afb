// WalkerArt: figures made of a few boxes and cylinders.
#include "scene/art/WalkerArt.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "scene/art/ArtShapes.h"

namespace wm::art {

namespace {

struct Outfit {
    glm::vec4 top, legs, skin, hair;
    float height;   // 1 is an adult
    float girth;    // 1 is average
    int hat;        // 0 none, 1 cap, 2 pointed, 3 bun, 4 skirt

    float legH() const { return 0.38f * height; }
    float bodyH() const { return 0.36f * height; }
    float head() const { return 0.22f * height; }
    float armH() const { return bodyH() * 0.85f; }
};

const std::array<glm::vec4, 4> kSkins = {Rgb(0xf5cba7), Rgb(0xe0ac69), Rgb(0xc68642), Rgb(0x8d5524)};
const std::array<glm::vec4, 10> kTops = {Rgb(0xe63946), Rgb(0x457b9d), Rgb(0x2a9d8f), Rgb(0xf4a261), Rgb(0x9b5de5),
                                         Rgb(0xf15bb5), Rgb(0x00bbf9), Rgb(0x00f5d4), Rgb(0xfee440), Rgb(0x8ac926)};
const std::array<glm::vec4, 5> kLegs = {Rgb(0x264653), Rgb(0x3a86ff), Rgb(0x6c584c), Rgb(0x343a40), Rgb(0xfaf3dd)};
const std::array<glm::vec4, 4> kHair = {Rgb(0x3b2a20), Rgb(0xe9c46a), Rgb(0x8c4a2f), Rgb(0x222222)};

Outfit OutfitFor(int role) {
    if (role == 0) return {Rgb(0x22222b), Rgb(0x15151a), Rgb(0xe0ac69), Rgb(0x111111), 1.0f, 1.05f, 1};
    const std::size_t r = std::size_t(role);
    static constexpr float kHeights[] = {1.0f, 0.92f, 1.08f, 0.72f, 1.0f};
    static constexpr float kGirths[] = {1.0f, 1.25f, 0.9f, 0.9f, 1.1f};
    const std::size_t body = r % 5;
    return {kTops[(r * 3) % kTops.size()], kLegs[(r * 7) % kLegs.size()], kSkins[(r / 2) % kSkins.size()],
            kHair[(r * 5) % kHair.size()], kHeights[body], kGirths[body], int((r + r / 5) % 5)};
}

// Only the +z face of a part set flat on the front, like the eyes on the face: its edges are
// thinner than a pixel.
constexpr unsigned kFrontOnly = Skip::kAll & ~Skip::kPlusZ;

void Head(MeshBuilder& b, const Outfit& o, float top) {
    const float h = o.height, head = o.head();
    // Hair and caps cover the top of the head; only the pointed hat leaves its corners showing.
    b.SetColor(o.skin).Box({0, top - head / 2, 0}, {head, head, head}, o.hat == 2 ? Skip::kNone : Skip::kTop);
    // Eyes on the face, so a walker shows which way it goes.
    for (float x : {-0.045f, 0.045f})
        b.SetColor(Rgb(0x1b1b1b)).Box({x * h, top - head * 0.45f, head / 2 + 0.005f}, {0.03f, 0.03f, 0.01f}, kFrontOnly);
    switch (o.hat) {
    case 1:
        b.SetColor(o.legs).Box({0, top + 0.03f, 0}, {head + 0.04f, 0.06f, head + 0.04f});
        // The brim's back is inside the crown.
        b.SetColor(o.legs).Box({0, top + 0.01f, head * 0.6f}, {head * 0.8f, 0.02f, 0.1f}, Skip::kMinusZ);
        break;
    case 2: b.SetColor(o.top).Cone({0, top, 0}, head * 0.6f, 0.2f, 8); break;
    case 3: b.SetColor(o.hair).Cylinder({0, top - 0.02f, -0.04f}, 0.07f, 0.1f, 6); [[fallthrough]];
    default: b.SetColor(o.hair).Box({0, top - 0.02f, -0.01f}, {head + 0.02f, 0.06f, head + 0.02f}); break;
    }
}

}  // namespace

WalkerJoints WalkerArt::Joints(int role) {
    const Outfit o = OutfitFor(role);
    return {{0.07f * o.girth, o.legH(), 0.0f}, {0.19f * o.girth, o.bodyH() * 0.95f, 0.0f}};
}

Mesh WalkerArt::Build(int role) {
    const Outfit o = OutfitFor(role);
    const float g = o.girth;
    MeshBuilder b;
    // The body stands on the hips and covers their top.
    b.SetColor(o.legs).Box({0, o.legH() - 0.03f, 0}, {0.26f * g, 0.08f, 0.13f}, Skip::kTop);
    if (o.hat == 4) b.SetColor(o.top).Cone({0, o.legH() * 0.45f, 0}, 0.2f * g, o.legH() * 0.95f, 8);
    Mesh mesh = b.Take();
    Footprint(mesh, 0.2f * g, 0.0f);
    return mesh;
}

Mesh WalkerArt::Body(int role) {
    const Outfit o = OutfitFor(role);
    const float g = o.girth, bodyH = o.bodyH();
    MeshBuilder b;
    b.SetColor(o.top).Box({0, bodyH / 2, 0}, {0.3f * g, bodyH, 0.2f * g});
    Head(b, o, bodyH + o.head());
    if (role == 0) {
        // Stripes on the jumper, the mask band across the eyes and the sack of loot on the back.
        b.SetColor(Rgb(0x5a5a66)).Box({0, 0.12f, 0.105f}, {0.3f, 0.04f, 0.01f}, kFrontOnly);
        b.SetColor(Rgb(0x5a5a66)).Box({0, 0.24f, 0.105f}, {0.3f, 0.04f, 0.01f}, kFrontOnly);
        // The band's top and bottom are within the head but for a hair's width.
        b.SetColor(Rgb(0x0a0a0a)).Box({0, bodyH + o.head() * 0.55f, 0.0f}, {0.24f, 0.06f, 0.235f}, Skip::kTop | Skip::kBottom);
        b.SetColor(Rgb(0x8d6e4c)).Cylinder({0, 0.04f, -0.2f}, 0.13f, 0.28f, 7);
        b.SetColor(Rgb(0x5c4033)).Cone({0, 0.32f, -0.2f}, 0.08f, 0.1f, 7);
        b.SetColor(Rgb(0xffd700)).Box({0, 0.14f, -0.33f}, {0.08f, 0.08f, 0.02f}, Skip::kPlusZ);
    }
    return b.Take();
}

Mesh WalkerArt::Leg(int role) {
    const Outfit o = OutfitFor(role);
    const float g = o.girth, legH = o.legH();
    constexpr float kShoe = 0.05f;
    MeshBuilder b;
    // The leg stops on its shoe, open at the hip, which hides its top.
    b.SetColor(o.legs).Box({0, (kShoe - legH) / 2, 0}, {0.1f * g, legH - kShoe, 0.12f}, Skip::kTop | Skip::kBottom);
    b.SetColor(Shade(o.legs, -0.4f)).Box({0, -legH + kShoe / 2, 0.03f}, {0.12f * g, kShoe, 0.18f});
    return b.Take();
}

Mesh WalkerArt::Arm(int role) {
    const Outfit o = OutfitFor(role);
    const float armH = o.armH();
    MeshBuilder b;
    b.SetColor(o.top).Box({0, -armH / 2 + 0.02f, 0}, {0.08f, armH, 0.1f});
    // The hand's top is inside the sleeve.
    b.SetColor(o.skin).Box({0, -armH - 0.01f, 0}, {0.07f, 0.07f, 0.07f}, Skip::kTop);
    return b.Take();
}

}  // namespace wm::art
