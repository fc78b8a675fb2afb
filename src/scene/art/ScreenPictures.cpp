// ScreenPictures: the pictures of the upgrade, build and level-up screens: model dots, the
// build list's cell and its stamps (full, locked, new, free), the level-up "new" tag and the
// light that flows behind the title.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "scene/art/IconFamilies.h"
#include "scene/art/IconSymbols.h"

namespace wm::art {

namespace {

// Everything is in a 48-unit square. The disc of radius 17 around y 24 spans 7 to 41, and those
// two numbers are the ends handed to TopLit, so a change of radius has to change them too. The
// gloss goes last, over the star.
void Dot(VectorPainter& p, glm::vec4 color, bool star) {
    Path disc;
    disc.Circle({24, 24}, 17);
    Outlined(p, disc, TopLit(color, 7, 41), 4.0f);
    if (star) p.Fill(Path().Star({24, 24}, 5, 10, 4.5f), Hex(0xfffbe6));
    p.Ellipse({19, 16}, {6, 3.5f}, glm::vec4(1, 1, 1, 0.55f));
}

void Cell(VectorPainter& p) {
    Path card;
    card.RoundRect({4, 4}, {124, 124}, 20);
    DropShadow(p, card, 3, 4, 0.25f);
    Outlined(p, card, Paint::Linear({0, 4}, Hex(0xfffaf0), {0, 124}, Hex(0xffe6b8)), 5.0f);
    // The band is a plain rectangle reaching the cell's bottom edge, so the clip is what gives it
    // the card's rounded corners. PopClip must come before the stroke, or the outer half of the
    // line would be cut away.
    p.PushClip(card);
    p.Fill(Path().Rect({0, 96}, {128, 128}), Hex(0xf4c98a));
    p.PopClip();
    // The band has just painted over the inner part of the outline, so the line is stroked once
    // more on top.
    p.Stroke(card, 5.0f, ink::kLine);
}

// A translucent card over a cell (the cell's own outline shows through).
void Cover(VectorPainter& p, glm::vec4 color) { p.RoundRect({6, 6}, {122, 122}, 18, color); }

// A stamp of capitals on a ribbon tilted across the cell.
void Stamp(VectorPainter& p, const char* word, glm::vec4 color, glm::vec2 size) {
    const glm::vec2 c = size * 0.5f;
    // Save and Restore bracket the rotation, so the tilt of about 10 degrees ends with this stamp.
    p.Save();
    p.Rotate(-0.18f, c);
    Path band;
    // The band is sized from the picture: 160 by 80 gives a centre of (80, 40) and half extents of
    // 73.6 and 24, so it runs from y 16 to 64.
    band.RoundRect(c - glm::vec2(size.x * 0.46f, size.y * 0.3f), c + glm::vec2(size.x * 0.46f, size.y * 0.3f), size.y * 0.16f);
    DropShadow(p, band, 3, 4, 0.3f);
    Outlined(p, band, TopLit(color, c.y - size.y * 0.3f, c.y + size.y * 0.3f), 4.5f);
    // The dark pass is 4 units heavier (12.8 against 8.8 for a height of 80) and goes first, so it
    // stays visible as a rim round the white letters.
    Lettering(p, word, c, size.y * 0.3f, size.y * 0.11f + 4.0f, ink::kLine);
    Lettering(p, word, c, size.y * 0.3f, size.y * 0.11f, glm::vec4(1.0f));
    p.Restore();
}

void BigLock(VectorPainter& p) {
    const glm::vec2 c(64, 70);
    // The dark strokes of arc and legs come before the grey ones. Finishing the arc first would
    // let the dark legs paint over its grey ends.
    p.Arc({c.x, c.y - 14}, 20, glm::pi<float>(), glm::two_pi<float>(), 16, ink::kLine);
    p.Arc({c.x, c.y - 14}, 20, glm::pi<float>(), glm::two_pi<float>(), 8, Hex(0xc9d1e0));
    p.Line({c.x - 20, c.y - 14}, {c.x - 20, c.y - 6}, 16, ink::kLine);
    p.Line({c.x + 20, c.y - 14}, {c.x + 20, c.y - 6}, 16, ink::kLine);
    p.Line({c.x - 20, c.y - 14}, {c.x - 20, c.y - 6}, 8, Hex(0xc9d1e0));
    p.Line({c.x + 20, c.y - 14}, {c.x + 20, c.y - 6}, 8, Hex(0xc9d1e0));
    Path body;
    // The body starts at y 62 while the legs run down to 64, so it must be painted after them to
    // hide their ends.
    body.RoundRect({c.x - 32, c.y - 8}, {c.x + 32, c.y + 40}, 10);
    Outlined(p, body, TopLit(ink::kGold, c.y - 8, c.y + 40), 5.0f);
    p.Circle({c.x, c.y + 12}, 7, ink::kLine);
    p.RoundRect({c.x - 3, c.y + 12}, {c.x + 3, c.y + 28}, 2, ink::kLine);
    p.RoundRect({c.x - 26, c.y - 3}, {c.x + 26, c.y + 3}, 3, glm::vec4(1, 1, 1, 0.45f));
}

// Rays and sparkles fanning out behind the level-up title.
void Flow(VectorPainter& p) {
    const glm::vec2 c(250, 110);
    p.Fill(Path().Ellipse(c, {240, 90}), Paint::Radial(c, 240, Hex(0xfff3b0, 0.75f), Hex(0xffd36b, 0.0f)));
    for (int i = 0; i < 14; ++i) {
        float t = glm::two_pi<float>() * float(i) / 14.0f;
        // The y of d is squashed to 0.42 for a wide fan, and n is perpendicular to d with the same
        // length, so steep rays are shorter and thinner. For i = 0 the ray runs from (250, 110) to
        // x 490 and widens from 12 to 52 units.
        glm::vec2 d(std::cos(t), std::sin(t) * 0.42f), n(-d.y, d.x);
        Path ray;
        ray.Polygon({c + n * 6.0f, c + d * 240.0f + n * 26.0f, c + d * 240.0f - n * 26.0f, c - n * 6.0f});
        // The fade reaches zero at 230, just before the tip of a sideways ray at 240, so that ray
        // has no hard end.
        p.Fill(ray, Paint::Radial(c, 230, Hex(0xffffff, 0.55f), Hex(0xffffff, 0.0f)));
    }
    const glm::vec2 sparks[] = {{70, 50}, {420, 60}, {120, 160}, {380, 150}, {250, 20}, {40, 120}, {460, 110}};
    // The sizes cycle through 18, 24 and 30 by index.
    for (std::size_t i = 0; i < std::size(sparks); ++i)
        StarShape(p, sparks[i], 18.0f + 6.0f * float(i % 3), Hex(0xfffbe0));
}

void NewTag(VectorPainter& p) {
    Path tag;
    tag.RoundRect({4, 6}, {92, 42}, 14);
    Outlined(p, tag, TopLit(ink::kRed, 6, 42), 4.0f);
    Lettering(p, "NEW", {48, 24}, 16, 8, ink::kLine);
    Lettering(p, "NEW", {48, 24}, 16, 4.5f, glm::vec4(1.0f));
    StarShape(p, {86, 8}, 16, Hex(0xfff5b0));
}

}  // namespace

// Appends to the caller's list. The painters use fixed coordinates that fit the first size of
// their entry, so the two change together.
void AddScreenPictures(std::vector<IconPicture>& out) {
    out.push_back({"UI/Shop/yellow", {48, 48}, {36, 36}, {}, [](VectorPainter& p) { Dot(p, ink::kGold, true); }});
    out.push_back({"UI/Shop/yellowGray", {48, 48}, {36, 36}, {}, [](VectorPainter& p) { Dot(p, ink::kGrey, false); }});
    out.push_back({"UI/Build/cell", {128, 128}, {}, glm::vec4(32), Cell});
    out.push_back({"UI/Build/fullBG", {128, 128}, {}, glm::vec4(32), [](VectorPainter& p) { Cover(p, Hex(0x3b2746, 0.45f)); }});
    out.push_back({"UI/Build/lockBG", {128, 128}, {}, glm::vec4(32), [](VectorPainter& p) { Cover(p, Hex(0x2b2f45, 0.6f)); }});
    // Stamp lays itself out from the size it is given, so that argument repeats the picture's own
    // size.
    out.push_back({"UI/Build/full", {160, 80}, {}, {}, [](VectorPainter& p) { Stamp(p, "FULL", ink::kSky, {160, 80}); }});
    out.push_back({"UI/Build/free", {160, 80}, {}, {}, [](VectorPainter& p) { Stamp(p, "FREE", ink::kGreen, {160, 80}); }});
    out.push_back({"UI/Build/new", {160, 80}, {}, {}, [](VectorPainter& p) { Stamp(p, "NEW", ink::kRed, {160, 80}); }});
    out.push_back({"UI/Build/lock", {128, 128}, {96, 96}, {}, BigLock});
    out.push_back({"UI/LevelUp/new", {96, 48}, {80, 40}, {}, NewTag});
    out.push_back({"UI/LevelUp/flow", {500, 220}, {500, 220}, {}, Flow});
}

}  // namespace wm::art
