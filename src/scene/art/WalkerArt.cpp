// WalkerArt: figures made of a few boxes and cylinders.
#include "scene/art/WalkerArt.h"

#include <array>

#include "engine/render/MeshBuilder.h"
#include "scene/art/ArtShapes.h"

namespace wm::art {

namespace {

struct Outfit {
    glm::vec4 top, legs, skin, hair;
    float height;   // 1 is an adult
    float girth;    // 1 is average
    int hat;        // 0 none, 1 cap, 2 pointed, 3 bun, 4 skirt
};

const std::array<glm::vec4, 4> kSkins = {Rgb(0xf5cba7), Rgb(0xe0ac69), Rgb(0xc68642), Rgb(0x8d5524)};
const std::array<glm::vec4, 10> kTops = {Rgb(0xe63946), Rgb(0x457b9d), Rgb(0x2a9d8f), Rgb(0xf4a261), Rgb(0x9b5de5),
                                         Rgb(0xf15bb5), Rgb(0x00bbf9), Rgb(0x00f5d4), Rgb(0xfee440), Rgb(0x8ac926)};
const std::array<glm::vec4, 5> kLegs = {Rgb(0x264653), Rgb(0x3a86ff), Rgb(0x6c584c), Rgb(0x343a40), Rgb(0xfaf3dd)};
const std::array<glm::vec4, 4> kHair = {Rgb(0x3b2a20), Rgb(0xe9c46a), Rgb(0x8c4a2f), Rgb(0x222222)};

Outfit OutfitFor(int role) {
    const std::size_t r = std::size_t(role);
    static constexpr float kHeights[] = {1.0f, 0.92f, 1.08f, 0.72f, 1.0f};
    static constexpr float kGirths[] = {1.0f, 1.25f, 0.9f, 0.9f, 1.1f};
    const std::size_t body = r % 5;
    return {kTops[(r * 3) % kTops.size()], kLegs[(r * 7) % kLegs.size()], kSkins[(r / 2) % kSkins.size()],
            kHair[(r * 5) % kHair.size()], kHeights[body], kGirths[body], int((r + r / 5) % 5)};
}

void Figure(MeshBuilder& b, const Outfit& o) {
    const float h = o.height, g = o.girth;
    const float legH = 0.38f * h, bodyH = 0.36f * h, head = 0.22f * h;
    if (o.hat == 4) {
        b.SetColor(o.top).Cone({0, legH * 0.35f, 0}, 0.2f * g, legH * 1.1f, 8);
    }
    for (float x : {-0.07f * g, 0.07f * g}) b.SetColor(o.legs).Box({x, legH / 2, 0}, {0.1f * g, legH, 0.12f});
    b.SetColor(Shade(o.legs, -0.4f)).Box({0, 0.025f, 0.03f}, {0.26f * g, 0.05f, 0.18f});
    b.SetColor(o.top).Box({0, legH + bodyH / 2, 0}, {0.3f * g, bodyH, 0.2f * g});
    for (float x : {-0.19f * g, 0.19f * g}) b.SetColor(o.top).Box({x, legH + bodyH * 0.55f, 0}, {0.08f, bodyH * 0.85f, 0.1f});
    b.SetColor(o.skin).Box({0, legH + bodyH + head / 2, 0}, {head, head, head});
    // Eyes on the face, so a walker shows which way it goes.
    for (float x : {-0.045f, 0.045f})
        b.SetColor(Rgb(0x1b1b1b)).Box({x * h, legH + bodyH + head * 0.55f, head / 2 + 0.005f}, {0.03f, 0.03f, 0.01f});
    const float top = legH + bodyH + head;
    switch (o.hat) {
    case 1:
        b.SetColor(o.legs).Box({0, top + 0.03f, 0}, {head + 0.04f, 0.06f, head + 0.04f});
        b.SetColor(o.legs).Box({0, top + 0.01f, head * 0.6f}, {head * 0.8f, 0.02f, 0.1f});
        break;
    case 2: b.SetColor(o.top).Cone({0, top, 0}, head * 0.6f, 0.2f, 8); break;
    case 3: b.SetColor(o.hair).Cylinder({0, top - 0.02f, -0.04f}, 0.07f, 0.1f, 8); [[fallthrough]];
    default: b.SetColor(o.hair).Box({0, top - 0.02f, -0.01f}, {head + 0.02f, 0.06f, head + 0.02f}); break;
    }
}

}  // namespace

Mesh WalkerArt::Build(int role) {
    MeshBuilder b;
    if (role == 0) {
        // The thief's sack rides on its back.
        b.SetColor(Rgb(0x8d6e4c)).Cylinder({0, 0.42f, -0.2f}, 0.13f, 0.28f, 7);
        b.SetColor(Rgb(0x5c4033)).Cone({0, 0.7f, -0.2f}, 0.08f, 0.1f, 7);
        b.SetColor(Rgb(0xffd700)).Box({0, 0.52f, -0.33f}, {0.08f, 0.08f, 0.02f});
        return b.Take();
    }
    Figure(b, OutfitFor(role));
    return b.Take();
}

Mesh WalkerArt::ThiefBody() {
    MeshBuilder b;
    const Outfit thief{Rgb(0x22222b), Rgb(0x15151a), Rgb(0xe0ac69), Rgb(0x111111), 1.0f, 1.05f, 1};
    Figure(b, thief);
    // Stripes on the jumper and the mask band across the eyes.
    b.SetColor(Rgb(0x5a5a66)).Box({0, 0.5f, 0.105f}, {0.3f, 0.04f, 0.01f});
    b.SetColor(Rgb(0x5a5a66)).Box({0, 0.62f, 0.105f}, {0.3f, 0.04f, 0.01f});
    b.SetColor(Rgb(0x0a0a0a)).Box({0, 0.86f, 0.0f}, {0.24f, 0.06f, 0.235f});
    return b.Take();
}

}  // namespace wm::art
