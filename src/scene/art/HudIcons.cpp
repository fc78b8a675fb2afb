// HudIcons: the main screen's round buttons and marks (settings, tasks, boosts, shops of
// currency, cities, the move switch), the bars and panels of the HUD and the guide's ring.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "scene/art/IconFamilies.h"
#include "scene/art/IconSymbols.h"
#include "scene/ui/UiTheme.h"

namespace wm::art {

namespace {

// Draws the main screen's buttons, marks, bars and guide highlights as vector pictures and lists
// each under the path it is asked for by. AddHudIcons appends records that pair a path, canvas
// size, shown size and slice border with a paint function, so nothing is drawn until a record's
// function is called with a painter. Each painter works back to front, usually a Badge first and
// then its symbol, so the order of calls decides what covers what. Coordinates are written for a
// 128-unit canvas with y growing downward; kS sizes just the badges, so changing it alone would
// leave the symbols behind.
constexpr float kS = 128.0f;
// Setting and MoveArrows place their symbols by this point; the other badges write their own
// centres as numbers, so moving it does not shift the whole set.
const glm::vec2 kC(64.0f, 60.0f);  // the centre of a badge's face

// Builds the rim as one polygon of 32 points, four for each of 8 teeth, in rising angle so the
// outline never crosses itself. The teeth stand 0.785 radians apart and each takes 0.4 at its
// foot, which leaves about 0.385 of flat rim between neighbours.
void Gear(VectorPainter& p, glm::vec2 c, float r) {
    std::vector<glm::vec2> teeth;
    const int n = 8;
    for (int i = 0; i < n; ++i) {
        float t = glm::two_pi<float>() * float(i) / float(n);
        // Each pair is an angle offset from the tooth's middle and a distance from the centre, not
        // an x and y.
        const glm::vec2 profile[] = {{-0.2f, r * 0.78f}, {-0.12f, r}, {0.12f, r}, {0.2f, r * 0.78f}};
        for (glm::vec2 q : profile) teeth.push_back(c + q.y * glm::vec2(std::cos(t + q.x), std::sin(t + q.x)));
    }
    Path gear;
    gear.Polygon(teeth);
    // The circle runs against the rim's direction, so the fill leaves it open as the axle hole and
    // the badge shows through.
    gear.Add(Path().Circle(c, r * 0.34f).Reverse());
    Outlined(p, gear, TopLit(Hex(0xe9eef7), c.y - r, c.y + r, 0.12f), 4.5f);
    p.Ring(c, r * 0.55f, r * 0.08f, Hex(0xb8c2d6));
}

void Setting(VectorPainter& p) {
    Badge(p, kS, Hex(0x6c7fa6));
    Gear(p, kC, 38);
}

void Task(VectorPainter& p) {
    Badge(p, kS, ink::kOrange);
    Path board;
    board.RoundRect({38, 28}, {90, 96}, 8);
    Outlined(p, board, Hex(0xb5773f), 4.5f);
    Path sheet;
    sheet.RoundRect({44, 36}, {84, 90}, 4);
    p.Fill(sheet, ink::kCream);
    Path clip;
    clip.RoundRect({52, 22}, {76, 36}, 5);
    Outlined(p, clip, ink::kGrey, 4.0f);
    // Rows fall at y = 50, 64 and 78. A fourth would land at 92, below the sheet's lower edge at
    // 90.
    for (int i = 0; i < 3; ++i) {
        float y = 50.0f + 14.0f * float(i);
        p.Line({60, y}, {78, y}, 4.5f, Hex(0x9b8a7a));
        p.Polyline({{47, y - 1}, {50, y + 2}, {55, y - 4}}, 3.5f, ink::kGreen);
    }
}

// `c` is the middle of the drawing and `s` its scale: the cup is 0.64 s wide, and the whole runs
// from 0.36 s above `c` to 0.42 s below it. Outline widths are fixed numbers, so a much smaller
// trophy would look heavier.
void Trophy(VectorPainter& p, glm::vec2 c, float s) {
    Path cup;
    cup.MoveTo({c.x - s * 0.32f, c.y - s * 0.36f}).LineTo({c.x + s * 0.32f, c.y - s * 0.36f});
    cup.CubicTo({c.x + s * 0.32f, c.y + s * 0.02f}, {c.x + s * 0.12f, c.y + s * 0.12f}, {c.x + s * 0.06f, c.y + s * 0.12f});
    cup.LineTo({c.x - s * 0.06f, c.y + s * 0.12f});
    cup.CubicTo({c.x - s * 0.12f, c.y + s * 0.12f}, {c.x - s * 0.32f, c.y + s * 0.02f}, {c.x - s * 0.32f, c.y - s * 0.36f}).Close();
    // The handles go first so that the cup, painted later, hides their inner ends. Each is a half
    // circle drawn twice, dark at 0.13 s and gold at 0.06 s, which leaves a dark edge of 0.035 s
    // on both sides.
    for (float side : {-1.0f, 1.0f}) {
        p.Arc({c.x + side * s * 0.3f, c.y - s * 0.2f}, s * 0.14f, side > 0 ? -1.6f : 1.55f, side > 0 ? 1.6f : 4.7f, s * 0.13f, ink::kLine);
        p.Arc({c.x + side * s * 0.3f, c.y - s * 0.2f}, s * 0.14f, side > 0 ? -1.6f : 1.55f, side > 0 ? 1.6f : 4.7f, s * 0.06f, Hex(0xf5b31f));
    }
    // Stem, base and cup overlap by 0.02 s. Painting the stem first lets the other two cover its
    // ends, so no joint shows.
    Path stem, base;
    stem.Rect({c.x - s * 0.07f, c.y + s * 0.1f}, {c.x + s * 0.07f, c.y + s * 0.28f});
    base.RoundRect({c.x - s * 0.24f, c.y + s * 0.26f}, {c.x + s * 0.24f, c.y + s * 0.42f}, s * 0.04f);
    Outlined(p, stem, Hex(0xe39b14), 4.0f);
    Outlined(p, base, Hex(0x8b5a34), 4.0f);
    Outlined(p, cup, Paint::Linear({c.x - s * 0.3f, 0}, Hex(0xffe680), {c.x + s * 0.3f, 0}, Hex(0xf0a214)), 4.5f);
    StarShape(p, {c.x - s * 0.02f, c.y - s * 0.14f}, s * 0.26f, Hex(0xfff6c8));
    p.Fill(Path().Star({c.x - s * 0.02f, c.y - s * 0.14f}, 5, s * 0.12f, s * 0.05f), Hex(0xf7a823));
}

void Achievement(VectorPainter& p) {
    Badge(p, kS, ink::kPurple);
    Trophy(p, {64, 62}, 76);
}

void Role(VectorPainter& p) {
    Badge(p, kS, ink::kGreen);
    // The book of roles: a person on an open card.
    Path card;
    card.RoundRect({34, 26}, {94, 96}, 9);
    Outlined(p, card, ink::kCream, 4.5f);
    Person(p, {64, 60}, 50, ink::kBlue, Hex(0x6b3f22));
    StarShape(p, {86, 34}, 22, ink::kGold);
}

void Lucky(VectorPainter& p) {
    Badge(p, kS, ink::kPink);
    const glm::vec2 c(64, 62);
    const float r = 36;
    const glm::vec4 colors[] = {ink::kRed, ink::kGold, ink::kSky, ink::kGreen, ink::kPurple, ink::kOrange};
    Path wheel;
    wheel.Circle(c, r);
    // The stroke is centred on the rim, so half of its 9 units lies outside. The slices cover the
    // inner half and 4.5 units stay visible as the outline.
    p.Stroke(wheel, 9.0f, ink::kLine);
    for (int i = 0; i < 6; ++i) {
        Path slice;
        // Taking off a quarter turn starts the first slice straight up, so a seam lies under the
        // pointer. Each slice spans 60 degrees, and `colors` needs one entry for each of the six.
        float a0 = glm::two_pi<float>() * float(i) / 6.0f - glm::half_pi<float>(), a1 = a0 + glm::two_pi<float>() / 6.0f;
        slice.MoveTo(c).ArcTo(c, r, a0, a1).Close();
        p.Fill(slice, colors[i]);
        p.Line(c, c + r * glm::vec2(std::cos(a0), std::sin(a0)), 2.5f, glm::vec4(1, 1, 1, 0.9f));
    }
    p.Ring(c, r - 2.0f, 3.0f, glm::vec4(1, 1, 1, 0.8f));
    // Twelve bulbs stand 30 degrees apart, so every second one sits at the end of a seam.
    for (int i = 0; i < 12; ++i) {
        float t = glm::two_pi<float>() * float(i) / 12.0f;
        p.Circle(c + (r + 0.5f) * glm::vec2(std::cos(t), std::sin(t)), 2.4f, ink::kGold);
    }
    Path hub;
    hub.Circle(c, 9);
    Outlined(p, hub, ink::kGold, 4.0f);
    Path pointer;
    // The tip reaches y = 34, 8 units inside the wheel's top edge at 62 - 36 = 26, so the pointer
    // overlaps the wheel. It has to be painted after it.
    pointer.Polygon({{56, 16}, {72, 16}, {64, 34}});
    Outlined(p, pointer, ink::kRed, 4.0f);
}

void Speed(VectorPainter& p) {
    Badge(p, kS, ink::kTeal);
    // The same chevron is drawn 13 units left and right of its written place. The left tip lands
    // at x = 57 and the right one's notch at 63, so the two nest with a small gap.
    for (float dx : {-13.0f, 13.0f}) {
        Path chevron;
        chevron.Polygon({{44 + dx, 34}, {70 + dx, 60}, {44 + dx, 86}, {34 + dx, 76}, {50 + dx, 60}, {34 + dx, 44}});
        Outlined(p, chevron, TopLit(Hex(0xfff27a), 34, 86), 4.5f);
    }
}

void Sale(VectorPainter& p) {
    Badge(p, kS, ink::kRed);
    // The tag is written upright and turned as a whole about (64, 62). The badge is painted before
    // the turn and stays straight, and Restore keeps the rotation from reaching whatever is
    // painted next.
    p.Save();
    p.Rotate(-0.5f, {64, 62});
    Path tag;
    tag.MoveTo({36, 46}).LineTo({50, 32}).LineTo({94, 32}).LineTo({94, 92}).LineTo({50, 92}).LineTo({36, 78}).Close();
    // Reversed against the tag's outline, so it becomes the string hole.
    tag.Add(Path().Circle({50, 62}, 5).Reverse());
    Outlined(p, tag, TopLit(ink::kGold, 32, 92), 4.5f);
    // A percent sign.
    p.Line({64, 78}, {84, 46}, 6, ink::kRed);
    p.Ring({66, 48}, 5, 4.5f, ink::kRed);
    p.Ring({82, 76}, 5, 4.5f, ink::kRed);
    p.Restore();
}

void MorePeople(VectorPainter& p) {
    Badge(p, kS, ink::kSky);
    Person(p, {44, 62}, 36, ink::kOrange, Hex(0x2e2a4a));
    Person(p, {84, 62}, 36, ink::kPink, Hex(0xc0662b));
    // The larger middle figure comes after the two at the sides, so it stands in front of them.
    Person(p, {64, 70}, 44, ink::kGreen, Hex(0x6b3f22));
    PlusBubble(p, {92, 32}, 28);
}

// Sizes follow `s` around `c`, but line widths and the smallest corner radii are fixed and need
// another look if the bus is drawn at a very different scale.
void Bus(VectorPainter& p, glm::vec2 c, float s) {
    Path body;
    body.RoundRect({c.x - s * 0.4f, c.y - s * 0.42f}, {c.x + s * 0.4f, c.y + s * 0.34f}, s * 0.12f);
    Outlined(p, body, TopLit(Hex(0xffc93c), c.y - s * 0.4f, c.y + s * 0.34f), 4.5f);
    Path glass;
    glass.RoundRect({c.x - s * 0.31f, c.y - s * 0.3f}, {c.x + s * 0.31f, c.y + s * 0.02f}, s * 0.05f);
    Outlined(p, glass, Paint::Linear({0, c.y - s * 0.3f}, Hex(0xbfeaff), {0, c.y}, Hex(0x6cc4f2)), 3.5f);
    p.Line({c.x - s * 0.18f, c.y - s * 0.25f}, {c.x - s * 0.26f, c.y - s * 0.1f}, 3.0f, glm::vec4(1, 1, 1, 0.8f));
    p.RoundRect({c.x - s * 0.2f, c.y - s * 0.39f}, {c.x + s * 0.2f, c.y - s * 0.33f}, 2, Hex(0x3b2746));
    for (float side : {-1.0f, 1.0f}) {
        Path light;
        light.Circle({c.x + side * s * 0.25f, c.y + s * 0.17f}, s * 0.07f);
        Outlined(p, light, Hex(0xfffbe0), 3.0f);
        Path wheel;
        // The wheels start 0.04 s above the body's lower edge and are painted over it, so they
        // join the body without a gap.
        wheel.RoundRect({c.x + side * s * 0.28f - s * 0.08f, c.y + s * 0.3f}, {c.x + side * s * 0.28f + s * 0.08f, c.y + s * 0.46f}, 3);
        Outlined(p, wheel, Hex(0x4a4458), 3.5f);
    }
    p.Line({c.x - s * 0.1f, c.y + s * 0.17f}, {c.x + s * 0.1f, c.y + s * 0.17f}, 3.5f, Hex(0xd08a1a));
}

void CarPeople(VectorPainter& p) {
    Badge(p, kS, ink::kBlue);
    Bus(p, {64, 60}, 74);
}

// No badge here: the coin itself is the button's shape, and the plus bubble is painted last over
// its upper right. BuyDiamond follows the same layout.
void BuyCoin(VectorPainter& p) {
    GoldCoin(p, {60, 64}, 92);
    PlusBubble(p, {100, 30}, 40);
}

void BuyDiamond(VectorPainter& p) {
    Gem(p, {60, 68}, 96);
    PlusBubble(p, {100, 30}, 40);
}

// The first-purchase pack: a gift on a golden badge.
void FirstCost(VectorPainter& p) {
    Badge(p, kS, ink::kGold);
    Gift(p, {64, 68}, 76, ink::kRed, ink::kPurple);
}

void TimePackage(VectorPainter& p) {
    Badge(p, kS, ink::kPurple);
    Gift(p, {60, 66}, 70, ink::kRed, ink::kGold);
    // Painted after the gift so that the clock overlaps its lower right corner.
    Clock(p, {92, 88}, 34);
}

void TimedGift(VectorPainter& p) {
    Badge(p, kS, Hex(0xff6fa8));
    Gift(p, {64, 62}, 80, ink::kGold, ink::kRed);
}

// A skyline on a round sky (or, for the city screen's big picture, a rounded square): the town's
// look grows with the city, and its ground is the street's lawn of that city (CityLook).
void City(VectorPainter& p, int city, bool square = false) {
    // Wraps any number into the known cities, negative ones too: with four cities, -1 gives (-1 +
    // 4) % 4 = 3. `skies` and `grounds` are indexed with the result, so both need an entry for
    // every city.
    city = ((city % IconArt::kCities) + IconArt::kCities) % IconArt::kCities;
    const glm::vec4 skies[] = {Hex(0x7fd3ff), Hex(0xffb46b), Hex(0x5b5fc7), Hex(0xf08fb8)};
    const glm::vec2 c(64, 62);
    Path disc;
    if (square)
        disc.RoundRect({6, 6}, {122, 122}, 14);
    else
        disc.Circle(c, 52);
    DropShadow(p, disc, 4, 5);
    Outlined(p, disc, Paint::Linear({0, 10}, Shade(skies[city], 1.25f), {0, 114}, skies[city]), 5.0f);
    // Towers, ground and road are drawn with square ends past the edge, and the clip trims them to
    // the disc or rounded square.
    p.PushClip(disc);
    // City 2 is the night town and gets stars; the others get a sun, on the right for city 0 and
    // on the left for the rest.
    if (city == 2)
        for (glm::vec2 star : {glm::vec2(34, 34), glm::vec2(88, 26), glm::vec2(70, 44), glm::vec2(100, 50)})
            p.Circle(star, 2.2f, Hex(0xfff6c0));
    else
        p.Circle({city == 0 ? 92.0f : 40.0f, city == 0 ? 36.0f : 44.0f}, 11, Hex(0xfff3a0));
    // `top` is a y coordinate, so a smaller value means a taller tower. Neighbours in each list
    // overlap by 2 units, as in 22..50 and 48..80, so the sky never shows between them.
    struct Block {
        float x0, x1, top;
        std::uint32_t color;
    };
    std::vector<Block> blocks;
    if (city == 0)
        blocks = {{22, 50, 74, 0xff8a6b}, {48, 80, 66, 0x8fe08a}, {78, 106, 78, 0xffd166}};
    else if (city == 1)
        blocks = {{18, 40, 58, 0x9fb6ff}, {38, 62, 40, 0xffe0a0}, {60, 84, 50, 0xff9ec4}, {82, 108, 62, 0x9ae6c8}};
    else if (city == 2)
        blocks = {{16, 36, 50, 0x7d86e8}, {34, 54, 28, 0xa88bf0}, {52, 74, 18, 0x6fb4ff}, {72, 92, 36, 0xb0a4ff},
                  {90, 112, 54, 0x8a7fe0}};
    else  // the seaside capital: white and gold towers at sunset
        blocks = {{14, 32, 44, 0xfff4e0}, {30, 50, 22, 0xffd27a}, {48, 64, 12, 0xfff4e0}, {62, 82, 30, 0xffc15a},
                  {80, 98, 20, 0xfff4e0}, {96, 116, 46, 0xffd27a}};
    for (const Block& b : blocks) {
        Path tower;
        if (city == 0) {  // little houses with pitched roofs
            // The eaves lie 12 below `top` and the peak 4 above it. Windows start at top + 16,
            // clear of the roof.
            tower.MoveTo({b.x0, 120}).LineTo({b.x0, b.top + 12}).LineTo({(b.x0 + b.x1) * 0.5f, b.top - 4});
            tower.LineTo({b.x1, b.top + 12}).LineTo({b.x1, 120}).Close();
        } else {
            tower.RoundRect({b.x0, b.top}, {b.x1, 124}, 3);
        }
        Outlined(p, tower, TopLit(Hex(b.color), b.top, 110, 0.12f), 3.5f);
        const glm::vec4 lit = city == 2 ? Hex(0xfff0a0) : city == 3 ? Hex(0x5a8fd0, 0.8f) : Hex(0xffffff, 0.85f);
        // Windows are 5 by 6 on a 9 by 12 grid, and a column is kept only if it ends before the
        // right wall. The house at 22..50 with top 74 gets columns at 27 and 36 and one row at 90;
        // the tower with top 12 gets six rows, 28 to 88.
        for (float y = b.top + 16; y < 100; y += 12)
            for (float x = b.x0 + 5; x + 5 < b.x1; x += 9) p.RoundRect({x, y}, {x + 5, y + 6}, 1, lit);
    }
    const std::uint32_t grounds[] = {0x6fcf6a, 0xd9b85a, 0xe9f1fb, 0xf2d99b};
    // Painted after the towers, so it hides their feet and any window that reaches below y = 98.
    // The road goes over it in turn.
    p.Fill(Path().Rect({0, 98}, {128, 128}), Hex(grounds[city]));
    p.Fill(Path().Rect({0, 104}, {128, 112}), Hex(0x9aa0b4));
    p.PopClip();
    // The scenery has covered the inner half of the first outline, so the edge is stroked again
    // once the clip is gone.
    p.Stroke(disc, 5.0f, ink::kLine);
    Gloss(p, disc, {64, 30}, {40, 18}, 0.3f);
}

void Red(VectorPainter& p) {
    Path dot;
    dot.Circle({16, 16}, 12);
    Outlined(p, dot, TopLit(Hex(0xff4d4f), 4, 28), 3.5f);
    p.Ellipse({12, 11}, {4.5f, 3}, glm::vec4(1, 1, 1, 0.7f));
}

void Complete(VectorPainter& p) {
    Path disc;
    disc.Circle({32, 32}, 26);
    Outlined(p, disc, TopLit(ink::kGreen, 6, 58), 4.0f);
    Tick(p, {32, 33}, 36, 6.0f);
}

void GuideRing(VectorPainter& p) {
    const glm::vec2 c(80, 80);
    // A shadow with no offset spreads evenly and works as a glow around the ring.
    p.Shadow(Path().Circle(c, 66).Add(Path().Circle(c, 54).Reverse()), {0, 0}, 10, Hex(0xfff2a0, 0.9f));
    p.Ring(c, 60, 9, ink::kLine);
    p.Ring(c, 60, 5, ink::kGold);
    for (int i = 0; i < 8; ++i) {
        float t = glm::two_pi<float>() * float(i) / 8.0f;
        p.Circle(c + 60.0f * glm::vec2(std::cos(t), std::sin(t)), 4, glm::vec4(1.0f));
    }
}

// The tutorial's highlight, nine-sliced around its target: the screen's dim outside a rounded
// hole, edged with the gold ring, so the ring and the spotlight are one shape at any size.
void GuideFrame(VectorPainter& p) {
    // The dim's hole and the ring use the same rectangle and corner radius, so the gold always
    // follows the hole's edge. The slice border given in AddHudIcons has to reach past edge + 20,
    // or the round corners would stretch with the target.
    const float side = float(UiTheme::kGuideFrameSide), edge = UiTheme::kGuideFrameDim;
    Path dim;
    dim.Rect({0, 0}, {side, side}).Add(Path().RoundRect({edge, edge}, {side - edge, side - edge}, 20).Reverse());
    p.Fill(dim, UiTheme::kDim);
    Path ring;
    ring.RoundRect({edge, edge}, {side - edge, side - edge}, 20);
    p.Stroke(ring, 8, ink::kLine);
    p.Stroke(ring, 4.5f, ink::kGold);
}

void MoveArrows(VectorPainter& p, bool on) {
    Badge(p, kS, on ? ink::kGreen : Hex(0x5b8def));
    // 1.5708 is a quarter turn. Each arrow sits 18 units from the centre and is turned by the same
    // angle, so they point right, down, left and up.
    for (int i = 0; i < 4; ++i) Arrow(p, kC + 18.0f * glm::vec2(std::cos(i * 1.5708f), std::sin(i * 1.5708f)), 30, i * 1.5708f,
                                     on ? Hex(0xfff27a) : glm::vec4(1.0f));
    Path hub;
    hub.Circle(kC, 9);
    Outlined(p, hub, on ? Hex(0xfff27a) : glm::vec4(1.0f), 4.0f);
    if (on) Tick(p, {96, 96}, 26, 4.5f);
}

void Question(VectorPainter& p) {
    Badge(p, kS, ink::kPurple);
    Path hook;
    hook.MoveTo({48, 46}).CubicTo({48, 24}, {82, 24}, {80, 46}).CubicTo({79, 58}, {64, 58}, {64, 72});
    // Both dark shapes come before both white ones, so no outline falls on white. The widths 17
    // and 10, and the radii 9.5 and 6, each leave an edge of 3.5.
    p.Stroke(hook, 17, ink::kLine);
    p.Circle({64, 88}, 9.5f, ink::kLine);
    p.Stroke(hook, 10, glm::vec4(1.0f));
    p.Circle({64, 88}, 6, glm::vec4(1.0f));
}

// A filled bar: the HUD cuts it horizontally to show progress.
void Bar(VectorPainter& p, glm::vec4 color) {
    Path bar;
    bar.RoundRect({2, 2}, {126, 30}, 14);
    Outlined(p, bar, TopLit(color, 2, 30, 0.25f), 3.0f);
    p.PushClip(bar);
    p.RoundRect({8, 5}, {120, 12}, 4, glm::vec4(1, 1, 1, 0.45f));
    p.PopClip();
}

// The HUD's info panel: a cream card with an outline, sliced or stretched.
void InfoPanel(VectorPainter& p) {
    Path card;
    card.RoundRect({4, 4}, {124, 124}, 24);
    Outlined(p, card, Paint::Linear({0, 4}, Hex(0xfffaf0, 0.96f), {0, 124}, Hex(0xffe9c2, 0.96f)), 5.0f);
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything. Pictures that
// need a captured value set `paint` themselves.
IconPicture Hud(std::string path, void (*paint)(VectorPainter&)) { return {std::move(path), {128, 128}, {96, 96}, {}, paint}; }

}  // namespace

void AddHudIcons(std::vector<IconPicture>& out) {
    out.push_back(Hud("UI/Icon/setting", Setting));
    out.push_back(Hud("UI/Icon/task", Task));
    out.push_back(Hud("UI/Icon/achievement", Achievement));
    out.push_back(Hud("UI/Icon/role", Role));
    out.push_back(Hud("UI/Icon/lucky", Lucky));
    out.push_back(Hud("UI/Icon/speed", Speed));
    out.push_back(Hud("UI/Icon/sale", Sale));
    out.push_back(Hud("UI/Icon/morePeople", MorePeople));
    out.push_back(Hud("UI/Icon/carPeople", CarPeople));
    out.push_back(Hud("UI/Icon/buyCoin", BuyCoin));
    out.push_back(Hud("UI/Icon/buyDiamond", BuyDiamond));
    out.push_back(Hud("UI/Icon/timePackage", TimePackage));
    out.push_back(Hud("UI/Icon/gift", TimedGift));
    out.push_back(Hud("UI/Icon/firstCost", FirstCost));
    out.push_back(Hud("UI/Icon/question", Question));
    // The path ending in 0 is the switched-on look and the one ending in 1 the switched-off look.
    out.push_back(Hud("UI/Icon/jiantou0", [](VectorPainter& p) { MoveArrows(p, true); }));
    out.push_back(Hud("UI/Icon/jiantou1", [](VectorPainter& p) { MoveArrows(p, false); }));
    for (int c = 0; c < IconArt::kCities; ++c) {
        IconPicture city = Hud("UI/Icon/city" + std::to_string(c), nullptr);
        // `c` is captured by value because the painter runs after this loop has ended. It replaces
        // the null passed to Hud before the record is stored.
        city.paint = [c](VectorPainter& p) { City(p, c); };
        out.push_back(std::move(city));
        // The city screen's big picture of the same town.
        out.push_back({"UI/Scenes/city" + std::to_string(c), {320, 320}, {300, 300}, {}, [c](VectorPainter& p) {
                           // City draws in 128 units, and 128 * 2.5 fills the 320 canvas exactly.
                           p.Scale(2.5f);
                           City(p, c, true);
                       }});
    }
    out.push_back({"UI/Icon/red", {32, 32}, {24, 24}, {}, Red});
    out.push_back({"UI/Icon/complete", {64, 64}, {40, 40}, {}, Complete});
    out.push_back({"UI/Icon/guideRing", {160, 160}, {160, 160}, {}, GuideRing});
    out.push_back({UiTheme::kGuideFrame, glm::ivec2(UiTheme::kGuideFrameSide), glm::vec2(UiTheme::kGuideFrameSide),
                   glm::vec4(UiTheme::kGuideFrameBorder), GuideFrame});
    out.push_back({"UI/Icon/bar", {128, 32}, {128, 32}, {15, 0, 15, 0}, [](VectorPainter& p) { Bar(p, Hex(0x7be05a)); }});
    out.push_back({"UI/Shop/bar", {128, 32}, {128, 32}, {15, 0, 15, 0}, [](VectorPainter& p) { Bar(p, Hex(0xffb836)); }});
    // The card's corners end 4 + 24 = 28 units in, inside the border of 32, so slicing keeps them
    // round.
    out.push_back({"UI/Icon/panel", {128, 128}, {128, 128}, glm::vec4(32), InfoPanel});
}

}  // namespace wm::art
