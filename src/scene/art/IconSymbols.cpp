// IconSymbols: shared drawn objects.
#include "scene/art/IconSymbols.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace wm::art {

namespace {
// Draws small objects by stacking outlined shapes from back to front, so the order of the calls is
// the depth order and a later shape hides what lies under it. Sizes are mostly fractions of `s`,
// which lets one drawing serve pictures of different scale. The outline follows too, at 5.5% of
// `s` but never under 2: s = 100 gives 5.5, while s = 20 gives 2 instead of 1.1. Clips and
// transforms set on the painter are undone before each function returns, so drawings can follow
// one another on one canvas.
float Line(float s) { return std::max(2.0f, s * 0.055f); }
}  // namespace

// The coin's thickness is a second disc lowered by 8% of the radius and drawn first, so that only
// a crescent shows below the face. At s = 100 that crescent is 4 pixels deep.
void GoldCoin(VectorPainter& p, glm::vec2 c, float s) {
    const float r = s * 0.5f;
    Path edge, face;
    edge.Circle(c + glm::vec2(0, r * 0.08f), r);
    face.Circle(c, r);
    Outlined(p, edge, Hex(0xd98a12), Line(s));
    // Adding or subtracting the scalar `r` moves both coordinates, so the ramp runs diagonally
    // from top left to bottom right.
    Outlined(p, face, Paint::Linear(c - r, Hex(0xffe27a), c + r, Hex(0xf6a91c)), Line(s));
    p.Ring(c, r * 0.74f, r * 0.1f, Hex(0xe09216));
    // The same ring again, thinner, paler and slightly lower, gives the groove a lit lower edge.
    p.Ring(c + glm::vec2(0, r * 0.03f), r * 0.74f, r * 0.05f, Hex(0xfff0b0, 0.8f));
    // A star stamped in the middle.
    Path star;
    star.Star(c, 5, r * 0.46f, r * 0.2f);
    p.Fill(star, Hex(0xe6951a));
    // The dark star stays put and the light one is shifted up and left, leaving a dark sliver at
    // the lower right as relief. The restore must come before the gloss, or the highlight would
    // shift as well.
    p.Save();
    p.Translate({-r * 0.03f, -r * 0.05f});
    p.Fill(star, Hex(0xffd65a));
    p.Restore();
    Gloss(p, face, c + glm::vec2(-r * 0.25f, -r * 0.45f), {r * 0.55f, r * 0.32f}, 0.55f);
    p.Fill(Path().Ellipse(c + glm::vec2(-r * 0.48f, -r * 0.38f), {r * 0.09f, r * 0.16f}), glm::vec4(1, 1, 1, 0.9f));
}

// Built like GoldCoin, a lowered edge disc under a face, but lit by a radial ramp whose centre
// sits up and left of the middle.
void SmileCoin(VectorPainter& p, glm::vec2 c, float s) {
    const float r = s * 0.5f;
    Path edge, face;
    edge.Circle(c + glm::vec2(0, r * 0.08f), r);
    face.Circle(c, r);
    Outlined(p, edge, Hex(0xf08a1c), Line(s));
    Outlined(p, face, Paint::Radial(c - glm::vec2(r * 0.3f, r * 0.35f), r * 1.4f, Hex(0xffe56b), Hex(0xff9e2c)), Line(s));
    p.Ring(c, r * 0.82f, r * 0.06f, Hex(0xffd24a, 0.7f));
    // Closed happy eyes, pink cheeks and a wide smile.
    for (float side : {-1.0f, 1.0f}) {
        // With y down, angles between pi and two pi lie above the centre, so this arc arches
        // upwards like a closed, smiling eye.
        p.Arc(c + glm::vec2(side * r * 0.34f, -r * 0.12f), r * 0.14f, glm::pi<float>() * 1.1f, glm::pi<float>() * 1.9f,
              r * 0.11f, ink::kLine);
        p.Ellipse(c + glm::vec2(side * r * 0.55f, r * 0.18f), {r * 0.14f, r * 0.09f}, Hex(0xff6f7d, 0.55f));
    }
    Path mouth;
    // Two curves share their end points and differ in how far they sag. Halfway along, the upper
    // lip is at 0.21 r and the lower at 0.46 r below the centre, which leaves the mouth open by a
    // quarter of the radius.
    mouth.MoveTo(c + glm::vec2(-r * 0.42f, r * 0.12f));
    mouth.QuadTo(c + glm::vec2(0, r * 0.3f), c + glm::vec2(r * 0.42f, r * 0.12f));
    mouth.QuadTo(c + glm::vec2(0, r * 0.8f), c + glm::vec2(-r * 0.42f, r * 0.12f)).Close();
    Outlined(p, mouth, Hex(0xb3322f), r * 0.08f);
    // The tongue reaches from 0.41 r to 0.69 r below the centre, well past the lower lip, so the
    // clip is what keeps it in the mouth.
    p.PushClip(mouth);
    p.Ellipse(c + glm::vec2(0, r * 0.55f), {r * 0.22f, r * 0.14f}, Hex(0xff7c86));
    p.PopClip();
    Gloss(p, face, c + glm::vec2(-r * 0.2f, -r * 0.55f), {r * 0.5f, r * 0.25f}, 0.5f);
}

// Six facets tile the five-sided outline. They share the corner points and the two inner girdle
// points `m1` and `m2`, so moving a point moves every facet that meets there and no gap opens.
void Gem(VectorPainter& p, glm::vec2 c, float s, glm::vec4 color) {
    const float w = s * 0.5f, top = c.y - s * 0.36f, girdle = c.y - s * 0.1f, tip = c.y + s * 0.46f;
    const float tw = w * 0.55f;
    const glm::vec2 a(c.x - w, girdle), b(c.x - tw, top), d(c.x + tw, top), e(c.x + w, girdle), f(c.x, tip);
    Path outline;
    outline.Polygon({a, b, d, e, f});
    Outlined(p, outline, color, Line(s));
    const glm::vec2 m1(c.x - tw * 0.45f, girdle), m2(c.x + tw * 0.45f, girdle);
    // Crown facets lit from the top left, pavilion facets darker.
    p.Polygon({b, d, m2, m1}, Shade(color, 1.45f));
    p.Polygon({a, b, m1}, Shade(color, 1.2f));
    p.Polygon({d, e, m2}, Shade(color, 0.95f));
    p.Polygon({a, m1, f}, Shade(color, 1.05f));
    p.Polygon({m1, m2, f}, Shade(color, 0.85f));
    p.Polygon({m2, e, f}, Shade(color, 0.62f));
    Path facets;
    // One path with two runs: the girdle from side to side, then the zigzag from the top through
    // the tip and back up.
    facets.MoveTo(a).LineTo(e).MoveTo(b).LineTo(m1).LineTo(f).LineTo(m2).LineTo(d);
    p.Stroke(facets, Line(s) * 0.35f, Shade(color, 0.5f));
    // The outline is stroked again because the facets reach right to the shape's edge; this puts
    // the inner half of the line on top of them.
    p.Stroke(outline, Line(s), ink::kLine);
    StarShape(p, {c.x - w * 0.42f, top + s * 0.1f}, s * 0.2f, glm::vec4(1.0f));
}

void Person(VectorPainter& p, glm::vec2 c, float s, glm::vec4 shirt, glm::vec4 hair) {
    const float l = Line(s);
    Path body;
    body.RoundRect({c.x - s * 0.36f, c.y + s * 0.08f}, {c.x + s * 0.36f, c.y + s * 0.62f}, s * 0.26f);
    Outlined(p, body, TopLit(shirt, c.y, c.y + s * 0.5f), l);
    Path head;
    head.Circle({c.x, c.y - s * 0.16f}, s * 0.25f);
    Outlined(p, head, Hex(0xffd2a6), l);
    // The hair is a wide ellipse cut to the head, ending 0.2 s above `c` and so clear of the eyes.
    // The head's outline is drawn once more afterwards to close over its edge.
    p.PushClip(head);
    p.Ellipse({c.x, c.y - s * 0.36f}, {s * 0.3f, s * 0.16f}, hair);
    p.PopClip();
    p.Stroke(Path().Circle({c.x, c.y - s * 0.16f}, s * 0.25f), l, ink::kLine);
    for (float side : {-1.0f, 1.0f}) p.Circle({c.x + side * s * 0.09f, c.y - s * 0.12f}, s * 0.035f, ink::kLine);
    // Angles from 0.4 to pi - 0.4 pass below the centre, which makes the arc a smile.
    p.Arc({c.x, c.y - s * 0.08f}, s * 0.08f, 0.4f, glm::pi<float>() - 0.4f, l * 0.7f, ink::kLine);
}

// Walls, door and windows come first, since the awning hangs over the top of the wall.
void Shop(VectorPainter& p, glm::vec2 c, float s, glm::vec4 awning) {
    const float l = Line(s), w = s * 0.42f;
    Path wall;
    wall.Rect({c.x - w * 0.9f, c.y - s * 0.1f}, {c.x + w * 0.9f, c.y + s * 0.42f});
    Outlined(p, wall, ink::kCream, l);
    Path door;
    door.RoundRect({c.x - s * 0.1f, c.y + s * 0.1f}, {c.x + s * 0.1f, c.y + s * 0.42f}, s * 0.04f);
    Outlined(p, door, Hex(0x8a5a3c), l * 0.7f);
    for (float side : {-1.0f, 1.0f}) {
        Path window;
        window.Rect({c.x + side * s * 0.22f - s * 0.08f, c.y + s * 0.06f}, {c.x + side * s * 0.22f + s * 0.08f, c.y + s * 0.22f});
        Outlined(p, window, Hex(0x8fd8ff), l * 0.7f);
    }
    // A scalloped striped awning.
    Path roof;
    roof.MoveTo({c.x - w, c.y - s * 0.1f}).LineTo({c.x - w * 0.8f, c.y - s * 0.38f}).LineTo({c.x + w * 0.8f, c.y - s * 0.38f});
    roof.LineTo({c.x + w, c.y - s * 0.1f});
    // The lower edge is walked from right to left, to carry on from the right corner where the
    // path stands. Each scallop is 2w / 5 wide and sags to 0.03 s above `c`, halfway between its
    // ends and its control point.
    for (int i = 4; i >= 0; --i) {
        float x0 = c.x - w + 2.0f * w * float(i) / 5.0f, x1 = x0 + 2.0f * w / 5.0f;
        roof.LineTo({x1, c.y - s * 0.1f}).QuadTo({(x0 + x1) * 0.5f, c.y + s * 0.04f}, {x0, c.y - s * 0.1f});
    }
    roof.Close();
    Outlined(p, roof, awning, l);
    p.PushClip(roof);
    // Steps of two paint stripes 0, 2 and 4 white and leave the awning colour in 1 and 3. Stripes
    // run past the roof above and below, and the clip trims them to the scallops.
    for (int i = 0; i < 5; i += 2) {
        float x0 = c.x - w + 2.0f * w * float(i) / 5.0f;
        p.Polygon({{x0, c.y + s * 0.1f}, {x0 + 2.0f * w / 5.0f, c.y + s * 0.1f}, {x0 + 2.0f * w / 5.0f * 0.9f, c.y - s * 0.4f},
                   {x0 + 2.0f * w / 5.0f * 0.1f, c.y - s * 0.4f}},
                  glm::vec4(1, 1, 1, 0.85f));
    }
    p.PopClip();
    p.Stroke(roof, l, ink::kLine);
}

// Four thin points filled without an ink line, which lets Gem use it as a glint.
void StarShape(VectorPainter& p, glm::vec2 c, float s, glm::vec4 color) {
    Path star;
    star.Star(c, 4, s * 0.5f, s * 0.14f);
    p.Fill(star, color);
}

void Clock(VectorPainter& p, glm::vec2 c, float s) {
    const float r = s * 0.5f, l = Line(s);
    Path face;
    face.Circle(c, r);
    Outlined(p, face, Hex(0xffffff), l);
    p.Ring(c, r * 0.86f, r * 0.12f, Hex(0x46c6ff));
    // Only the quarter hours get a dot: i = 0, 3, 6 and 9 give right, bottom, left and top.
    for (int i = 0; i < 12; i += 3) {
        float t = glm::two_pi<float>() * float(i) / 12.0f;
        p.Circle(c + r * 0.62f * glm::vec2(std::cos(t), std::sin(t)), r * 0.06f, ink::kLine);
    }
    p.Line(c, c + glm::vec2(0, -r * 0.5f), l * 1.1f, ink::kLine);
    p.Line(c, c + glm::vec2(r * 0.38f, r * 0.1f), l * 1.1f, ink::kLine);
    // Drawn last to cover the joint of the two hands.
    p.Circle(c, r * 0.1f, ink::kRed);
}

// The box's ribbon is painted before the lid, whose lower edge overlaps the box by 0.04 s and
// hides the join. The lid then gets its own length of ribbon.
void Gift(VectorPainter& p, glm::vec2 c, float s, glm::vec4 box, glm::vec4 ribbon) {
    const float l = Line(s), w = s * 0.42f;
    Path body, lid;
    body.RoundRect({c.x - w * 0.88f, c.y - s * 0.08f}, {c.x + w * 0.88f, c.y + s * 0.44f}, s * 0.04f);
    lid.RoundRect({c.x - w, c.y - s * 0.24f}, {c.x + w, c.y - s * 0.04f}, s * 0.04f);
    Outlined(p, body, TopLit(box, c.y - s * 0.1f, c.y + s * 0.44f), l);
    p.Fill(Path().Rect({c.x - s * 0.08f, c.y - s * 0.08f}, {c.x + s * 0.08f, c.y + s * 0.44f}), ribbon);
    Outlined(p, lid, TopLit(Shade(box, 1.1f), c.y - s * 0.24f, c.y), l);
    p.Fill(Path().Rect({c.x - s * 0.08f, c.y - s * 0.24f}, {c.x + s * 0.08f, c.y - s * 0.04f}), ribbon);
    for (float side : {-1.0f, 1.0f}) {
        Path loop;
        loop.MoveTo({c.x, c.y - s * 0.25f});
        // The curve starts and ends at the knot, so its two control points alone shape the loop;
        // `side` mirrors it.
        loop.CubicTo({c.x + side * s * 0.1f, c.y - s * 0.56f}, {c.x + side * s * 0.36f, c.y - s * 0.44f}, {c.x, c.y - s * 0.25f});
        loop.Close();
        Outlined(p, loop, ribbon, l);
    }
    p.Circle({c.x, c.y - s * 0.25f}, s * 0.06f, Shade(ribbon, 0.8f));
}

void Arrow(VectorPainter& p, glm::vec2 c, float s, float angle, glm::vec4 color) {
    // The arrow is built pointing right and turned about `c`, so its centre stays put at every
    // angle.
    p.Save();
    p.Rotate(angle, c);
    Path arrow;
    arrow.Polygon({{c.x - s * 0.5f, c.y - s * 0.14f}, {c.x + s * 0.02f, c.y - s * 0.14f}, {c.x + s * 0.02f, c.y - s * 0.34f},
                   {c.x + s * 0.5f, c.y}, {c.x + s * 0.02f, c.y + s * 0.34f}, {c.x + s * 0.02f, c.y + s * 0.14f},
                   {c.x - s * 0.5f, c.y + s * 0.14f}});
    Outlined(p, arrow, color, Line(s));
    p.Restore();
}

void PlusBubble(VectorPainter& p, glm::vec2 c, float s) {
    Path disc;
    disc.Circle(c, s * 0.5f);
    Outlined(p, disc, TopLit(ink::kGreen, c.y - s * 0.5f, c.y + s * 0.5f), Line(s) * 1.6f);
    p.Line({c.x - s * 0.24f, c.y}, {c.x + s * 0.24f, c.y}, s * 0.16f, glm::vec4(1.0f));
    p.Line({c.x, c.y - s * 0.24f}, {c.x, c.y + s * 0.24f}, s * 0.16f, glm::vec4(1.0f));
}

// `weight` is in canvas units and does not follow `s`. The ink stroke is 1.6 times as wide, so a
// weight of 10 shows 3 of ink on each side.
void Tick(VectorPainter& p, glm::vec2 c, float s, float weight) {
    Path tick;
    tick.MoveTo({c.x - s * 0.38f, c.y + s * 0.02f}).LineTo({c.x - s * 0.1f, c.y + s * 0.3f}).LineTo({c.x + s * 0.4f, c.y - s * 0.3f});
    p.Stroke(tick, weight + weight * 0.6f, ink::kLine);
    p.Stroke(tick, weight, glm::vec4(1.0f));
}

}  // namespace wm::art
