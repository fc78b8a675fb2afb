// AchievementIcons: "UI/achievement/<n>", a medal per kind of goal: shops built (0), shops
// upgraded (1), gold earned (2), diamonds earned (3), days played (4), smiles (5), level (6),
// a trophy for any other goal (7) and adverts watched (8).
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "scene/art/IconFamilies.h"
#include "scene/art/IconSymbols.h"

namespace wm::art {

namespace {

// Centre of the medal on the 128 by 128 picture, where y grows downward. The rim, the face and
// every symbol are placed from it, but the ribbon, the gloss and the gradient limits in Medal are
// written as absolute numbers and have to be moved by hand.
const glm::vec2 kFace(64, 58);

// Ribbon tails, then the medal in `color`; the symbol goes on the face.
void Medal(VectorPainter& p, glm::vec4 color) {
    // The tails mirror about x = 64 and are painted first, so the rim, which reaches down to about
    // y = 108, covers their tops at y = 80.
    for (float side : {-1.0f, 1.0f}) {
        Path tail;
        tail.Polygon({{64 + side * 8, 80}, {64 + side * 34, 80}, {64 + side * 40, 122}, {64 + side * 28, 114}, {64 + side * 18, 124}});
        Outlined(p, tail, side < 0 ? ink::kRed : Hex(0xd93a3d), 4.5f);
    }
    Path rim, face;
    rim.Star(kFace, 16, 50, 45);
    face.Circle(kFace, 38);
    DropShadow(p, rim, 3, 4);
    // The gradient limits are the shape's own top and bottom: 58 - 50 = 8 and 58 + 50 = 108 for
    // the rim, 58 - 38 = 20 and 58 + 38 = 96 for the face.
    Outlined(p, rim, TopLit(ink::kGold, 8, 108), 4.5f);
    Outlined(p, face, TopLit(color, 20, 96, 0.18f), 4.0f);
    Gloss(p, face, {64, 36}, {30, 16}, 0.35f);
}

// All offsets are fractions of `s`, so the page is 0.8 s wide and 0.76 s tall around `c`. The red
// head shares the page's top corners and is painted over it.
void Calendar(VectorPainter& p, glm::vec2 c, float s) {
    Path page, head;
    page.RoundRect({c.x - s * 0.4f, c.y - s * 0.34f}, {c.x + s * 0.4f, c.y + s * 0.42f}, s * 0.08f);
    head.RoundRect({c.x - s * 0.4f, c.y - s * 0.34f}, {c.x + s * 0.4f, c.y - s * 0.1f}, s * 0.08f);
    Outlined(p, page, glm::vec4(1.0f), 4.0f);
    Outlined(p, head, ink::kRed, 4.0f);
    // Two binding rings straddle the page's top edge at -0.34 s, running from -0.44 s to -0.26 s.
    for (float side : {-1.0f, 1.0f}) p.Line({c.x + side * s * 0.2f, c.y - s * 0.44f}, {c.x + side * s * 0.2f, c.y - s * 0.26f}, 5, ink::kLine);
    // Two rows of three day cells, 0.14 s wide on a 0.22 s pitch, with the last one green. They
    // end at 0.28 s across and 0.32 s down, inside the page.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.RoundRect({c.x - s * 0.3f + col * s * 0.22f, c.y + row * s * 0.2f}, {c.x - s * 0.16f + col * s * 0.22f, c.y + s * 0.12f + row * s * 0.2f},
                        1.5f, row == 1 && col == 2 ? ink::kGreen : ink::kGrey);
}

void Play(VectorPainter& p, glm::vec2 c, float s) {
    Path screen;
    screen.RoundRect({c.x - s * 0.45f, c.y - s * 0.32f}, {c.x + s * 0.45f, c.y + s * 0.32f}, s * 0.1f);
    Outlined(p, screen, Hex(0x3b3f5c), 4.0f);
    Path triangle;
    // The triangle reaches further right than left so that its centroid, at about -0.013 s, sits
    // almost on the centre of the screen.
    triangle.Polygon({{c.x - s * 0.12f, c.y - s * 0.18f}, {c.x + s * 0.2f, c.y}, {c.x - s * 0.12f, c.y + s * 0.18f}});
    Outlined(p, triangle, glm::vec4(1.0f), 3.0f);
}

void LevelStar(VectorPainter& p, glm::vec2 c, float s) {
    Path star;
    star.Star(c, 5, s * 0.5f, s * 0.22f);
    Outlined(p, star, TopLit(Hex(0xfff27a), c.y - s * 0.5f, c.y + s * 0.4f), 4.5f);
    p.Arc({c.x, c.y + s * 0.05f}, s * 0.12f, 0.3f, glm::pi<float>() - 0.3f, 3.0f, ink::kLine);
}

// Paints the goal's symbol over a finished medal. Kind 7 has no case of its own and takes the
// default, as would any number without one.
void Symbol(VectorPainter& p, int kind) {
    switch (kind) {
        case 0: Shop(p, kFace, 52, ink::kRed); break;
        case 1:
            Shop(p, kFace + glm::vec2(-4, 4), 44, ink::kSky);
            Arrow(p, kFace + glm::vec2(18, -8), 28, -glm::half_pi<float>(), ink::kGreen);
            break;
        case 2:
            GoldCoin(p, kFace + glm::vec2(-10, 8), 34);
            GoldCoin(p, kFace + glm::vec2(12, 6), 34);
            // The larger third coin comes last so that it overlaps the pair behind it; the gems
            // below follow the same order.
            GoldCoin(p, kFace + glm::vec2(0, -10), 38);
            break;
        case 3:
            Gem(p, kFace + glm::vec2(-11, 6), 30, Hex(0x49d1ff));
            Gem(p, kFace + glm::vec2(12, 6), 30, Hex(0xb67bff));
            Gem(p, kFace + glm::vec2(0, -6), 36);
            break;
        case 4: Calendar(p, kFace + glm::vec2(0, 2), 52); break;
        case 5: SmileCoin(p, kFace, 50); break;
        case 6: LevelStar(p, kFace, 56); break;
        case 8: Play(p, kFace, 54); break;
        default:
            StarShape(p, kFace + glm::vec2(-14, -10), 20, glm::vec4(1.0f));
            LevelStar(p, kFace + glm::vec2(4, 4), 44);
            break;
    }
}

}  // namespace

void AddAchievementIcons(std::vector<IconPicture>& out) {
    const glm::vec4 faces[] = {Hex(0xff8f6b), ink::kSky, Hex(0xffb347), Hex(0x6f8cff), ink::kGreen,
                               ink::kPink, ink::kPurple, ink::kTeal, Hex(0x4a5bd6)};
    // `faces` is indexed by kind without a check, so its nine colours must cover
    // kAchievementIcons. The painter copies the kind and its colour because the local array is
    // gone once this function returns.
    for (int kind = 0; kind < IconArt::kAchievementIcons; ++kind)
        out.push_back({"UI/achievement/" + std::to_string(kind), {128, 128}, {96, 96}, {}, [kind, face = faces[kind]](VectorPainter& p) {
                           // The medal goes first, as its opaque face would hide the symbol.
                           Medal(p, face);
                           Symbol(p, kind);
                       }});
}

}  // namespace wm::art
