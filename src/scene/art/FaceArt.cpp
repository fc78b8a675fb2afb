// FaceArt: portraits drawn back to front: badge, rays, back hair, shoulders, head, face, front
// hair, hat, prop. Authored on a 192-pixel canvas.
#include "scene/art/FaceArt.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "scene/art/IconSymbols.h"

namespace wm::art {

namespace {

using P = Portrait;
// Paints one character's portrait as layered vector shapes, later ones covering parts of earlier
// ones. PaintPortrait is the entry point: it scales the painter and calls the helpers in a fixed
// order, and each helper picks its shapes from the Portrait's fields. The helpers keep no state
// between calls; they share the painter, and the face, hair and hats are placed from one head
// centre and radius. Hair is split around the head, so a style can draw behind it, in front of it
// or both. Clips and transforms a helper sets are undone before it returns.
constexpr float kLine = 5.0f;
// The y axis grows downwards, so subtracting from y moves up and angles between pi and two pi lie
// above a centre. The badge and nearly all props use fixed coordinates and won't follow if this
// point moves.
const glm::vec2 kHead(96, 92);
constexpr float kR = 40.0f;  // head radius
const float kPi = glm::pi<float>();

// Slightly taller than wide: 40 by 42.4, which puts the crown at y 49.6 and the chin at 134.4.
// Hair and hats recompute that crown height as top, so the 1.06 here must match theirs.
Path Head() { return Path().Ellipse(kHead, {kR, kR * 1.06f}); }

// Paints the badge the rest of the portrait sits on, lit from a point above its centre. The rays
// fan out from the head rather than from the badge centre.
void Backdrop(VectorPainter& p, const P& f, const Path& disc) {
    DropShadow(p, disc, 5, 6);
    Outlined(p, disc, Paint::Radial({96, 70}, 110, Shade(f.background, 1.35f), Shade(f.background, 0.85f)), 6.0f);
    // Leaves before the clip is pushed, so pushes and pops stay paired.
    if (!f.rays) return;
    p.PushClip(disc);
    for (int i = 0; i < 12; ++i) {
        float a = glm::two_pi<float>() * float(i) / 12.0f;
        Path ray;
        // Radius 140 overshoots the badge, whose farthest edge is 88 from the head centre, and the
        // clip trims the rest. Rays start 30 degrees apart and are 0.24 radians, about 14 degrees,
        // wide.
        ray.MoveTo(kHead).ArcTo(kHead, 140, a, a + 0.24f).Close();
        p.Fill(ray, glm::vec4(1, 1, 1, 0.16f));
    }
    p.PopClip();
}

// Draws the part of a hairstyle that belongs behind the head. It must run before the shoulders and
// head, which hide its inner parts, so these shapes can be rough where they are covered.
void BackHair(VectorPainter& p, const P& f) {
    const glm::vec4 c = f.hairColor;
    Path hair;
    switch (f.hair) {
        case P::Hair::Long:
            // Reaches down to y 166, well past the shoulder line at 136; the shirt painted next
            // covers much of the lower end.
            hair.RoundRect({kHead.x - kR - 8, kHead.y - kR - 6}, {kHead.x + kR + 8, kHead.y + kR + 34}, 36);
            break;
        case P::Hair::Bun:
            // The bun spans y 20 to 60, so its lowest part tucks behind the crown at 49.6.
            hair.Circle({kHead.x, kHead.y - kR - 12}, 20);
            break;
        case P::Hair::Afro:
            for (int i = 0; i < 11; ++i) {
                // Sweeps from 0.9 pi to 2.1 pi, which is over the top of the head and a little
                // below centre on both sides.
                float a = kPi + kPi * 1.2f * float(i) / 10.0f - kPi * 0.1f;
                hair.Circle(kHead + glm::vec2(std::cos(a), std::sin(a) * 0.95f) * (kR + 6.0f), 20);
            }
            // Fills the space inside the ring of tufts, leaving just their outer bumps to shape
            // the edge.
            hair.Circle(kHead + glm::vec2(0, -10), kR + 12);
            break;
        case P::Hair::Ponytail:
            hair.MoveTo({kHead.x + kR - 6, kHead.y - kR + 4}).CubicTo({kHead.x + kR + 36, kHead.y - 20}, {kHead.x + kR + 26, kHead.y + 40},
                                                                       {kHead.x + kR + 8, kHead.y + 52});
            hair.CubicTo({kHead.x + kR + 8, kHead.y + 20}, {kHead.x + kR, kHead.y - 10}, {kHead.x + kR - 16, kHead.y - kR + 12}).Close();
            break;
        case P::Hair::Pigtails:
            for (float side : {-1.0f, 1.0f}) hair.Ellipse({kHead.x + side * (kR + 14), kHead.y + 6}, {16, 24});
            break;
        case P::Hair::Curly:
            for (int i = 0; i < 9; ++i) {
                // Runs from 0.85 pi to 2.15 pi, so the curls come lower at the sides than the
                // afro's ring does.
                float a = kPi * 0.85f + kPi * 1.3f * float(i) / 8.0f;
                hair.Circle(kHead + glm::vec2(std::cos(a), std::sin(a)) * (kR + 4.0f), 15);
            }
            break;
        default:
            // Styles with no back part leave here, before an empty path would be outlined.
            return;
    }
    Outlined(p, hair, TopLit(c, kHead.y - kR - 30, kHead.y + kR + 30, 0.15f), kLine);
}

// Draws shirt, then neck, then collar, all clipped to the badge so the bust is cut off by its
// round edge.
void Shoulders(VectorPainter& p, const P& f, const Path& disc) {
    p.PushClip(disc);
    Path body;
    // The bottom edge at 230 lies far below the badge's lowest point, 180, so the lower rounded
    // corners never show.
    body.RoundRect({kHead.x - 66, kHead.y + kR + 4}, {kHead.x + 66, 230}, 44);
    Outlined(p, body, TopLit(f.shirt, kHead.y + kR, 200), kLine);
    Path neck;
    // Starts at y 118, above the chin at 134.4; the head is painted later and hides the join.
    neck.RoundRect({kHead.x - 14, kHead.y + kR - 14}, {kHead.x + 14, kHead.y + kR + 14}, 8);
    Outlined(p, neck, Shade(f.skin, 0.9f), kLine * 0.8f);
    Path collar;
    collar.Polygon({{kHead.x - 20, kHead.y + kR + 6}, {kHead.x, kHead.y + kR + 24}, {kHead.x + 20, kHead.y + kR + 6}, {kHead.x, kHead.y + kR + 12}});
    p.Fill(collar, Shade(f.shirt, 1.35f));
    p.PopClip();
}

// Draws both eyes with their brows first, then lays any eyewear over them. Sunglasses and glasses
// have no case of their own in the switch, so they get the plain open eyes from the default.
void Eyes(VectorPainter& p, const P& f) {
    const float y = kHead.y - 2, dx = 15;
    for (float side : {-1.0f, 1.0f}) {
        glm::vec2 e(kHead.x + side * dx, y);
        switch (f.eyes) {
            case P::Eyes::Happy: p.Arc(e + glm::vec2(0, 4), 7, kPi * 1.15f, kPi * 1.85f, 4.5f, ink::kLine); break;
            case P::Eyes::Wink:
                // Closes just the eye on the right of the picture. The break leaves the switch,
                // not the loop, so the brow below is still drawn; the other eye falls through to
                // the open one.
                if (side > 0) {
                    p.Line(e + glm::vec2(-6, 0), e + glm::vec2(6, 0), 4.5f, ink::kLine);
                    break;
                }
                [[fallthrough]];
            default:
                p.Ellipse(e, {5, 6.5f}, ink::kLine);
                p.Circle(e + glm::vec2(-1.5f, -2.5f), 2, glm::vec4(1.0f));
                if (f.eyes == P::Eyes::Lashes) p.Line(e + glm::vec2(side * 4, -5), e + glm::vec2(side * 9, -9), 3, ink::kLine);
                break;
        }
        // Outside the switch, so every expression keeps its brows, tinted a bit darker than the
        // hair.
        p.Line(e + glm::vec2(-7, -13), e + glm::vec2(7, -13), 3.5f, Shade(f.hairColor, 0.8f));
    }
    if (f.eyes == P::Eyes::Sunglasses) {
        for (float side : {-1.0f, 1.0f}) {
            Path lens;
            // Each lens covers y 82 to 99, enough to hide the open eye beneath, which spans 83.5
            // to 96.5.
            lens.RoundRect({kHead.x + side * dx - 13, y - 8}, {kHead.x + side * dx + 13, y + 9}, 7);
            Outlined(p, lens, Paint::Linear({0, y - 8}, Hex(0x4a3f6b), {0, y + 9}, Hex(0x1d1830)), 3.5f);
            p.Line({kHead.x + side * dx - 7, y - 3}, {kHead.x + side * dx - 2, y - 5}, 3, glm::vec4(1, 1, 1, 0.7f));
        }
        // The lenses leave a gap from x 94 to 98; this bridge runs 93 to 99 to overlap both.
        p.Line({kHead.x - 3, y - 3}, {kHead.x + 3, y - 3}, 4, ink::kLine);
    }
    if (f.eyes == P::Eyes::Glasses) {
        for (float side : {-1.0f, 1.0f}) p.Ring({kHead.x + side * dx, y}, 11, 3.5f, ink::kLine);
        // Rings of radius 11 around x 81 and 111 have inner edges at 92 and 100, exactly the ends
        // of this bridge.
        p.Line({kHead.x - 4, y - 2}, {kHead.x + 4, y - 2}, 3.5f, ink::kLine);
    }
}

// Runs after FaceDetails, so the mouth stays visible over a moustache or beard.
void Mouth(VectorPainter& p, const P& f) {
    const glm::vec2 m(kHead.x, kHead.y + 22);
    switch (f.mouth) {
        // With y pointing down, angles between 0 and pi trace the lower half of the circle, which
        // makes the curve a smile.
        case P::Mouth::Smile: p.Arc(m + glm::vec2(0, -8), 12, 0.35f, kPi - 0.35f, 4.5f, ink::kLine); break;
        case P::Mouth::Open:
        case P::Mouth::Grin: {
            Path mouth;
            // A quadratic curve goes halfway to its control point, so 20 puts a grin's lower lip
            // at (-4 + 20) / 2 = 8 below m, and 26 puts an open mouth's at 11.
            mouth.MoveTo(m + glm::vec2(-14, -4)).LineTo(m + glm::vec2(14, -4)).QuadTo(m + glm::vec2(0, f.mouth == P::Mouth::Grin ? 20 : 26), m + glm::vec2(-14, -4)).Close();
            Outlined(p, mouth, Hex(0xa8323a), 3.5f);
            if (f.mouth == P::Mouth::Grin) p.Fill(Path().Rect(m + glm::vec2(-12, -4), m + glm::vec2(12, 1)), glm::vec4(1.0f));
            // The tongue reaches 15 below m, past either lower lip, so it needs the clip to stay
            // inside.
            p.PushClip(mouth);
            p.Ellipse(m + glm::vec2(0, 10), {8, 5}, Hex(0xff7c86));
            p.PopClip();
            break;
        }
        case P::Mouth::Sing: {
            Path mouth;
            mouth.Ellipse(m + glm::vec2(0, 2), {7, 9});
            Outlined(p, mouth, Hex(0xa8323a), 3.5f);
            break;
        }
    }
}

// Adds the optional features, each on its own flag, so they can be combined. A nose is drawn in
// either case: the red ball or a small arc in darkened skin colour.
void FaceDetails(VectorPainter& p, const P& f) {
    if (f.blush)
        for (float side : {-1.0f, 1.0f}) p.Ellipse({kHead.x + side * 26, kHead.y + 14}, {7, 4.5f}, Hex(0xff6f7d, 0.45f));
    if (f.freckles)
        for (float side : {-1.0f, 1.0f})
            for (int i = 0; i < 3; ++i) p.Circle({kHead.x + side * (20 + 4 * i), kHead.y + 8 + (i % 2) * 3}, 1.4f, Shade(f.skin, 0.65f));
    // Nose.
    if (f.clownNose) {
        Path nose;
        nose.Circle({kHead.x, kHead.y + 10}, 9);
        Outlined(p, nose, TopLit(ink::kRed, kHead.y, kHead.y + 20), 3.5f);
        p.Circle({kHead.x - 3, kHead.y + 7}, 2.5f, glm::vec4(1, 1, 1, 0.8f));
    } else {
        p.Arc({kHead.x, kHead.y + 8}, 4, 0.2f, kPi - 0.2f, 3.0f, Shade(f.skin, 0.7f));
    }
    if (f.moustache) {
        Path m;
        // Four curves trace left tip, underside to the middle, right tip and back. The halves
        // mirror each other, so edit them in pairs. Drawn after the nose, it overlaps a clown
        // nose's lower edge.
        m.MoveTo({kHead.x, kHead.y + 14}).CubicTo({kHead.x - 10, kHead.y + 8}, {kHead.x - 24, kHead.y + 14}, {kHead.x - 26, kHead.y + 8});
        m.CubicTo({kHead.x - 22, kHead.y + 24}, {kHead.x - 6, kHead.y + 22}, {kHead.x, kHead.y + 18});
        m.CubicTo({kHead.x + 6, kHead.y + 22}, {kHead.x + 22, kHead.y + 24}, {kHead.x + 26, kHead.y + 8});
        m.CubicTo({kHead.x + 24, kHead.y + 14}, {kHead.x + 10, kHead.y + 8}, {kHead.x, kHead.y + 14}).Close();
        Outlined(p, m, f.hairColor, 3.0f);
    }
    if (f.beard) {
        Path b;
        // A crescent around the chin: the outer curve dips to y 137, just past the chin at 134.4,
        // and the inner one returns at 128.
        b.MoveTo({kHead.x - 14, kHead.y + 32}).QuadTo({kHead.x, kHead.y + 58}, {kHead.x + 14, kHead.y + 32}).QuadTo({kHead.x, kHead.y + 40}, {kHead.x - 14, kHead.y + 32}).Close();
        Outlined(p, b, f.hairColor, 3.0f);
    }
    if (f.earrings)
        for (float side : {-1.0f, 1.0f}) {
            Path ring;
            // Placed one unit outside the head's side, where it hangs over the lower part of the
            // ear.
            ring.Star({kHead.x + side * (kR + 1), kHead.y + 22}, 5, 7, 3);
            Outlined(p, ring, ink::kGold, 2.5f);
        }
}

// Draws hair lying over the forehead, after the eyes so a fringe can overlap the brows. Every
// style except bald builds one closed path and shares the outline and sheen at the end.
void FrontHair(VectorPainter& p, const P& f) {
    const glm::vec4 c = f.hairColor;
    Path hair;
    const float top = kHead.y - kR * 1.06f;
    switch (f.hair) {
        case P::Hair::Bald:
            return;
        case P::Hair::Spiky:
            hair.MoveTo({kHead.x - kR - 4, kHead.y - 6});
            for (int i = 0; i <= 6; ++i) {
                float x = kHead.x - kR + 2 * kR * float(i) / 6.0f;
                // Adds a valley and then a tip for each of seven spikes. The middle tip rises 16
                // above the crown and the outer ones 16 - 3 * 3 = 7, giving a rounded silhouette.
                hair.LineTo({x - 6, top + 12}).LineTo({x, top - 16 + std::abs(float(i) - 3.0f) * 3});
            }
            hair.LineTo({kHead.x + kR + 4, kHead.y - 6}).LineTo({kHead.x + 20, top + 16}).LineTo({kHead.x - 20, top + 18}).Close();
            break;
        case P::Hair::Mohawk:
            hair.MoveTo({kHead.x - 10, top + 14});
            // Alternates between 30 and 20 above the crown to make a jagged crest.
            for (int i = 0; i < 5; ++i) hair.LineTo({kHead.x - 14 + 7 * i, top - 30 + (i % 2) * 10});
            hair.LineTo({kHead.x + 16, top - 26}).LineTo({kHead.x + 10, top + 14}).Close();
            break;
        case P::Hair::SidePart:
            hair.MoveTo({kHead.x - kR - 2, kHead.y - 2}).CubicTo({kHead.x - kR - 6, top - 14}, {kHead.x + kR + 6, top - 14}, {kHead.x + kR + 2, kHead.y - 4});
            hair.QuadTo({kHead.x + 20, top + 6}, {kHead.x - 12, top + 16}).QuadTo({kHead.x - 30, top + 22}, {kHead.x - kR - 2, kHead.y - 2}).Close();
            break;
        case P::Hair::Curly:
        case P::Hair::Afro:
            for (int i = 0; i < 6; ++i) hair.Circle({kHead.x - 28 + 11.5f * i, top + 8 + (i % 2) * 4}, 11);
            break;
        default:  // a rounded cap of hair with a fringe
            // Long hair comes down to y 112 at the sides, other styles here to 88. The same choice
            // is repeated for the right side and must match to stay level.
            hair.MoveTo({kHead.x - kR - 3, kHead.y + (f.hair == P::Hair::Long ? 20.0f : -4.0f)});
            hair.CubicTo({kHead.x - kR - 8, top - 16}, {kHead.x + kR + 8, top - 16}, {kHead.x + kR + 3, kHead.y + (f.hair == P::Hair::Long ? 20.0f : -4.0f)});
            hair.LineTo({kHead.x + kR - 6, kHead.y - 12});
            // Counts down because the path has just reached the right side and must return
            // leftwards. The fringe is four scallops, each 68 / 4 = 17 wide, with the first
            // starting at x 130 and the last ending at 62.
            for (int i = 3; i >= 0; --i) {
                float x0 = kHead.x - kR + 6 + (2 * kR - 12) * float(i) / 4.0f, x1 = x0 + (2 * kR - 12) / 4.0f;
                hair.QuadTo({(x0 + x1) * 0.5f, top + 26}, {x0, top + 14});
            }
            hair.LineTo({kHead.x - kR + 2, kHead.y - 10}).Close();
            break;
    }
    Outlined(p, hair, TopLit(c, top - 20, kHead.y, 0.18f), kLine);
    // Confines the sheen to the hair, so it can't spill onto the forehead or the badge.
    p.PushClip(hair);
    p.Ellipse({kHead.x - 14, top + 2}, {18, 5}, glm::vec4(1, 1, 1, 0.3f));
    p.PopClip();
}

// Draws headwear over the finished hair, mostly measured from the crown of the head. The headband
// and the helmet's rim are placed from the head centre instead, as they sit on the forehead.
void Hat(VectorPainter& p, const P& f) {
    const float top = kHead.y - kR * 1.06f;
    const glm::vec4 c = f.hatColor;
    switch (f.hat) {
        case P::Hat::None: return;
        case P::Hat::Chef: {
            Path puff;
            // The middle puff sits 6 higher than its neighbours; comparing a float with zero is
            // exact here because dx comes from literals.
            for (float dx : {-20.0f, 0.0f, 20.0f}) puff.Circle({kHead.x + dx, top - 16 - (dx == 0 ? 6.0f : 0.0f)}, 17);
            puff.RoundRect({kHead.x - 30, top - 16}, {kHead.x + 30, top + 14}, 6);
            Outlined(p, puff, TopLit(glm::vec4(1.0f), top - 40, top + 14, 0.08f), kLine);
            p.Line({kHead.x - 28, top + 2}, {kHead.x + 28, top + 2}, 3, Hex(0xd6dbe6));
            break;
        }
        case P::Hat::Top: {
            Path brim, crown;
            brim.Ellipse({kHead.x, top + 8}, {kR + 14, 9});
            crown.RoundRect({kHead.x - 26, top - 36}, {kHead.x + 26, top + 8}, 5);
            // The brim goes first so that the crown of the hat covers its middle.
            Outlined(p, brim, c, kLine);
            Outlined(p, crown, TopLit(c, top - 36, top + 8, 0.15f), kLine);
            // The ribbon takes propColor, so it shares its colour with whatever prop the portrait
            // holds.
            p.Fill(Path().Rect({kHead.x - 26, top - 6}, {kHead.x + 26, top + 3}), f.propColor);
            break;
        }
        case P::Hat::Cap: {
            Path cap, peak;
            cap.MoveTo({kHead.x - kR - 2, top + 22}).CubicTo({kHead.x - kR, top - 22}, {kHead.x + kR, top - 22}, {kHead.x + kR + 2, top + 22}).Close();
            peak.Ellipse({kHead.x + 10, top + 20}, {kR + 6, 8});
            // Painted before the cap, whose lower edge then overlaps it; the 10 offset turns the
            // peak to one side.
            Outlined(p, peak, Shade(c, 0.8f), kLine);
            Outlined(p, cap, TopLit(c, top - 20, top + 22), kLine);
            p.Circle({kHead.x, top - 12}, 4, Shade(c, 0.7f));
            break;
        }
        case P::Hat::Beret: {
            Path beret;
            beret.Ellipse({kHead.x - 6, top + 2}, {kR + 10, 18});
            Outlined(p, beret, TopLit(c, top - 16, top + 20), kLine);
            p.Line({kHead.x - 6, top - 16}, {kHead.x - 2, top - 26}, 5, ink::kLine);
            break;
        }
        case P::Hat::Headband: {
            Path band;
            band.MoveTo({kHead.x - kR - 1, kHead.y - 20}).QuadTo({kHead.x, kHead.y - 42}, {kHead.x + kR + 1, kHead.y - 20});
            band.LineTo({kHead.x + kR, kHead.y - 8}).QuadTo({kHead.x, kHead.y - 30}, {kHead.x - kR, kHead.y - 8}).Close();
            Outlined(p, band, c, 3.5f);
            break;
        }
        case P::Hat::Crown: {
            Path crown;
            crown.Polygon({{kHead.x - 26, top + 10}, {kHead.x - 30, top - 22}, {kHead.x - 14, top - 6}, {kHead.x, top - 30},
                           {kHead.x + 14, top - 6}, {kHead.x + 30, top - 22}, {kHead.x + 26, top + 10}});
            Outlined(p, crown, TopLit(ink::kGold, top - 30, top + 10), kLine);
            // The metal is fixed gold, so hatColor affects just this jewel.
            p.Circle({kHead.x, top - 2}, 5, c);
            break;
        }
        case P::Hat::Helmet: {
            Path helmet;
            helmet.MoveTo({kHead.x - kR - 6, kHead.y - 4}).CubicTo({kHead.x - kR - 6, top - 30}, {kHead.x + kR + 6, top - 30}, {kHead.x + kR + 6, kHead.y - 4}).Close();
            Outlined(p, helmet, TopLit(c, top - 22, kHead.y), kLine);
            for (float dx : {-16.0f, 0.0f, 16.0f}) p.RoundRect({kHead.x + dx - 3, top - 12}, {kHead.x + dx + 3, top + 2}, 2, Shade(c, 0.7f));
            Gloss(p, helmet, {kHead.x - 12, top - 10}, {20, 8}, 0.45f);
            break;
        }
    }
}

// The band is one arc stroked twice, 12 wide in dark and 6 wide in grey, which leaves a 3-unit
// outline on each side. The cups come last to hide the band's ends.
void Headphones(VectorPainter& p) {
    p.Arc(kHead, kR + 8, kPi * 1.05f, kPi * 1.95f, 12, ink::kLine);
    p.Arc(kHead, kR + 8, kPi * 1.05f, kPi * 1.95f, 6, Hex(0x6a6f85));
    for (float side : {-1.0f, 1.0f}) {
        Path cup;
        cup.RoundRect({kHead.x + side * (kR + 6) - 10, kHead.y - 14}, {kHead.x + side * (kR + 6) + 10, kHead.y + 16}, 8);
        Outlined(p, cup, TopLit(ink::kRed, kHead.y - 14, kHead.y + 16), kLine);
    }
}

// Draws the held or worn item, mostly at the lower right in fixed canvas coordinates. It isn't
// clipped to the badge: the microphone's foot at (150, 178) lies about 100 from the badge centre,
// beyond the radius of 86. Thin handles use a wide dark line under a narrower coloured one as
// their outline.
void Prop(VectorPainter& p, const P& f) {
    const glm::vec4 c = f.propColor;
    switch (f.prop) {
        case P::Prop::None: return;
        case P::Prop::Microphone: {
            p.Line({150, 178}, {140, 140}, 14, ink::kLine);
            p.Line({150, 178}, {140, 140}, 7, Hex(0x5a5f78));
            Path head;
            head.Circle({138, 130}, 15);
            Outlined(p, head, TopLit(Hex(0xd9deea), 115, 145), kLine);
            p.Line({128, 126}, {148, 126}, 2, Hex(0x8a90a8));
            p.Line({128, 134}, {148, 134}, 2, Hex(0x8a90a8));
            break;
        }
        case P::Prop::Football: {
            Path ball;
            ball.Circle({150, 150}, 22);
            Outlined(p, ball, glm::vec4(1.0f), kLine);
            // Equal inner and outer radii flatten the star's points into a rounded patch.
            p.Fill(Path().Star({150, 150}, 5, 9, 9), ink::kLine);
            for (int i = 0; i < 5; ++i) {
                float a = -kPi / 2 + glm::two_pi<float>() * float(i) / 5.0f;
                // Seams start at the patch's radius, 9, and stop at 20, inside the ball's 22. The
                // first points straight up and the rest follow every 72 degrees.
                p.Line(glm::vec2(150, 150) + 9.0f * glm::vec2(std::cos(a), std::sin(a)), glm::vec2(150, 150) + 20.0f * glm::vec2(std::cos(a), std::sin(a)), 2.5f, ink::kLine);
            }
            break;
        }
        case P::Prop::Brush: {
            p.Line({124, 176}, {156, 128}, 10, ink::kLine);
            p.Line({124, 176}, {156, 128}, 5, Hex(0xc98a4b));
            Path tip;
            tip.MoveTo({152, 130}).QuadTo({168, 108}, {170, 104}).QuadTo({166, 124}, {158, 136}).Close();
            // propColor tints the bristles alone; handle, palette and dabs have fixed colours.
            Outlined(p, tip, c, 3.5f);
            Path palette;
            palette.Ellipse({46, 160}, {26, 18});
            Outlined(p, palette, Hex(0xe7b77a), kLine);
            const glm::vec4 paints[] = {ink::kRed, ink::kBlue, ink::kGreen};
            for (int i = 0; i < 3; ++i) p.Circle({36.0f + 11.0f * float(i), 156}, 4.5f, paints[i]);
            break;
        }
        case P::Prop::Violin: {
            p.Save();
            // Turns the instrument about its middle, so its parts can be laid out upright.
            p.Rotate(-0.6f, {146, 150});
            Path body;
            body.Ellipse({146, 162}, {16, 20});
            body.Ellipse({146, 134}, {12, 14});
            Outlined(p, body, TopLit(Hex(0xc0642a), 120, 182), kLine);
            p.Line({146, 118}, {146, 92}, 7, ink::kLine);
            p.Line({146, 150}, {146, 176}, 3, Hex(0x3b2746));
            p.Restore();
            // Drawn after Restore, so the bow keeps its own slant instead of turning with the
            // body.
            p.Line({112, 120}, {176, 176}, 3.5f, Hex(0xf2e6c8));
            break;
        }
        case P::Prop::Controller: {
            Path pad;
            pad.RoundRect({116, 142}, {176, 176}, 16);
            Outlined(p, pad, TopLit(Hex(0x4a4f6a), 142, 176), kLine);
            p.Line({128, 159}, {140, 159}, 4, glm::vec4(1.0f));
            p.Line({134, 153}, {134, 165}, 4, glm::vec4(1.0f));
            p.Circle({158, 155}, 4, ink::kRed);
            p.Circle({166, 163}, 4, ink::kGreen);
            break;
        }
        case P::Prop::Spoon: {
            p.Line({152, 180}, {148, 132}, 9, ink::kLine);
            p.Line({152, 180}, {148, 132}, 4, Hex(0xc98a4b));
            Path bowl;
            bowl.Ellipse({147, 122}, {11, 15});
            Outlined(p, bowl, Hex(0xd9a062), kLine);
            break;
        }
        case P::Prop::Skateboard: {
            p.Save();
            p.Rotate(-0.35f, {148, 160});
            Path deck;
            deck.RoundRect({110, 150}, {186, 166}, 8);
            Outlined(p, deck, TopLit(c, 150, 166), kLine);
            // The wheels are still inside the rotated frame, so they tilt with the deck.
            for (float x : {124.0f, 172.0f}) {
                Path w;
                w.Circle({x, 172}, 6);
                Outlined(p, w, ink::kGold, 3.5f);
            }
            p.Restore();
            break;
        }
        case P::Prop::Book: {
            Path book;
            book.RoundRect({120, 138}, {170, 180}, 4);
            Outlined(p, book, TopLit(c, 138, 180), kLine);
            p.Fill(Path().Rect({124, 142}, {166, 148}), Hex(0xfff4dc));
            p.Line({132, 160}, {158, 160}, 3, Hex(0xfff4dc));
            break;
        }
        case P::Prop::Puppet: {
            Path sock;
            sock.RoundRect({126, 126}, {172, 184}, 20);
            Outlined(p, sock, TopLit(c, 126, 184), kLine);
            p.Circle({140, 142}, 7, glm::vec4(1.0f));
            p.Circle({158, 142}, 7, glm::vec4(1.0f));
            // Each pupil is set one unit towards the other, giving the puppet a slight squint.
            p.Circle({141, 143}, 3, ink::kLine);
            p.Circle({157, 143}, 3, ink::kLine);
            p.Arc({149, 156}, 10, 0.3f, kPi - 0.3f, 4, ink::kLine);
            break;
        }
        case P::Prop::Guitar: {
            p.Save();
            p.Rotate(0.7f, {146, 160});
            // Neck before body, so the body covers its lower end.
            p.Line({146, 150}, {146, 100}, 8, ink::kLine);
            p.Line({146, 150}, {146, 100}, 4, Hex(0x8a5a3c));
            Path body;
            body.Ellipse({146, 170}, {20, 18});
            body.Ellipse({146, 150}, {15, 13});
            Outlined(p, body, TopLit(c, 132, 188), kLine);
            p.Circle({146, 160}, 5, ink::kLine);
            p.Restore();
            break;
        }
        case P::Prop::Medal: {
            p.Polygon({{88, 126}, {96, 150}, {104, 126}}, ink::kRed);
            Path medal;
            // Overlaps the ribbon's point at y 150, so the medal appears to hang from it.
            medal.Circle({96, 158}, 12);
            Outlined(p, medal, TopLit(ink::kGold, 146, 170), 4);
            p.Fill(Path().Star({96, 158}, 5, 6, 2.5f), Hex(0xfff6c8));
            break;
        }
        case P::Prop::Record: {
            Path disc;
            disc.Circle({148, 158}, 24);
            Outlined(p, disc, Hex(0x2a2636), kLine);
            p.Ring({148, 158}, 16, 2, Hex(0x4a4458));
            p.Circle({148, 158}, 8, c);
            p.Circle({148, 158}, 2, ink::kLine);
            break;
        }
        case P::Prop::Wand: {
            p.Line({124, 178}, {156, 130}, 10, ink::kLine);
            p.Line({124, 178}, {156, 130}, 5, Hex(0x2a2636));
            // Retraces the last stretch of the wand for a white tip; (150, 139) lies on the same
            // line, so a change to the shaft's ends must move it too.
            p.Line({150, 139}, {156, 130}, 5, glm::vec4(1.0f));
            Path star;
            star.Star({162, 118}, 5, 14, 6);
            Outlined(p, star, ink::kGold, 3.5f);
            StarShape(p, {140, 110}, 12, glm::vec4(1.0f));
            break;
        }
        case P::Prop::BowTie: {
            Path tie;
            // Two triangles meet at the collar's centre, placed from the head unlike the other
            // props, and the knot below covers the point where they touch.
            tie.Polygon({{kHead.x - 20, kHead.y + kR + 8}, {kHead.x, kHead.y + kR + 16}, {kHead.x - 20, kHead.y + kR + 24}});
            tie.Polygon({{kHead.x + 20, kHead.y + kR + 8}, {kHead.x, kHead.y + kR + 16}, {kHead.x + 20, kHead.y + kR + 24}});
            Outlined(p, tie, c, 3.5f);
            p.Circle({kHead.x, kHead.y + kR + 16}, 5, Shade(c, 0.8f));
            break;
        }
        case P::Prop::Clipboard: {
            Path board;
            board.RoundRect({124, 132}, {166, 182}, 5);
            Outlined(p, board, Hex(0xb5773f), kLine);
            p.Fill(Path().Rect({129, 140}, {161, 178}), ink::kCream);
            for (float y : {150.0f, 160.0f, 170.0f}) p.Line({134, y}, {156, y}, 2.5f, Hex(0x9b8a7a));
            p.RoundRect({136, 127}, {154, 137}, 3, ink::kGrey);
            break;
        }
    }
}

}  // namespace

// Paints into a square of the given size from the painter's current origin; a size of 96 halves
// every coordinate and line width. Save and Restore keep that scale from leaking to the caller.
// The call order sets what covers what, so moving a step changes the picture.
void PaintPortrait(VectorPainter& p, const Portrait& f, float size) {
    p.Save();
    p.Scale(size / 192.0f);
    Path disc;
    disc.Circle({96, 94}, 86);
    Backdrop(p, f, disc);
    BackHair(p, f);
    Shoulders(p, f, disc);
    Path head = Head();
    // Ears go before the head, which hides their inner halves.
    for (float side : {-1.0f, 1.0f}) {
        Path ear;
        ear.Ellipse({kHead.x + side * (kR + 2), kHead.y + 4}, {8, 11});
        Outlined(p, ear, Shade(f.skin, 0.95f), kLine);
    }
    Outlined(p, head, Paint::Radial(kHead - glm::vec2(10, 14), kR * 1.6f, Shade(f.skin, 1.08f), Shade(f.skin, 0.92f)), kLine);
    Eyes(p, f);
    FaceDetails(p, f);
    Mouth(p, f);
    FrontHair(p, f);
    // After the front hair but before the hat, so the band lies on the hair and under a hat.
    if (f.headphones) Headphones(p);
    Hat(p, f);
    Prop(p, f);
    // Strokes the rim again, because the shoulders were clipped to the disc and have painted over
    // the inner half of the first outline. It also runs across props that reach past the edge.
    p.Stroke(disc, 6.0f, ink::kLine);
    Gloss(p, disc, {96, 30}, {60, 22}, 0.22f);
    p.Restore();
}

}  // namespace wm::art
