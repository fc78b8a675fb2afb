// KitSprites: the white shapes the UI kit tints (panels, buttons, pills, discs, glyphs), and the
// older "UI/Common" names of the panel and the button.
#include <cmath>

#include "scene/art/IconFamilies.h"
#include "scene/art/IconStyle.h"

namespace wm::art {

namespace {

// Paints the kit's shapes in white and greys and adds them to a list of pictures. Each painter
// works in fixed pixels on a canvas whose size is stated only in AddKitSprites, so the two must be
// changed together. The painters are handed over as function pointers and not called here. Full
// white takes a tint unchanged, while the greys keep their parts darker under any tint.
const glm::vec4 kWhite(1.0f);
glm::vec4 Grey(float v, float a = 1.0f) { return {v, v, v, a}; }

// The corner radius of 28 stays within the border of 32 registered for it; a larger radius than
// that would run out of the border.
void Panel(VectorPainter& p) { p.RoundRect({0, 0}, {128, 128}, 28, kWhite); }

void Button(VectorPainter& p) {
    Path body;
    body.RoundRect({0, 0}, {128, 128}, 24);
    p.Fill(body, Grey(0.94f));
    // The clip makes the darker lip, about 18 pixels high from y = 110, follow the rounded bottom
    // corners.
    p.PushClip(body);
    p.Fill(Path().Rect({0, 128 * 0.86f}, {128, 128}), Grey(0.74f));
    p.Fill(Path().Rect({0, 0}, {128, 2}), kWhite);  // the lit top edge
    p.PopClip();
}

// A radius of half the height turns both ends into half circles.
void Pill(VectorPainter& p) { p.RoundRect({0, 0}, {128, 64}, 32, kWhite); }
void Circle(VectorPainter& p) { p.Circle({64, 64}, 64, kWhite); }
void Ring(VectorPainter& p) { p.Ring({64, 64}, 58, 12, kWhite); }

// The box keeps 24 pixels from the canvas edge so that the blur of 18 has room to fade. Its
// corners end at 24 + 22 = 46, inside the border of 48.
void Shadow(VectorPainter& p) { p.Shadow(Path().RoundRect({24, 24}, {104, 104}, 22), {0, 0}, 18, kWhite); }

void Close(VectorPainter& p) {
    p.Line({16, 16}, {48, 48}, 11, kWhite);
    p.Line({48, 16}, {16, 48}, 11, kWhite);
}

void Check(VectorPainter& p) { p.Polyline({{12, 33}, {26, 47}, {52, 17}}, 10, kWhite); }

void Plus(VectorPainter& p) {
    p.Line({32, 12}, {32, 52}, 11, kWhite);
    p.Line({12, 32}, {52, 32}, 11, kWhite);
}

void Lock(VectorPainter& p) {
    // The upper half circle ends at x = 20 and x = 44, where the two short lines carry the shackle
    // down into the body, which starts at y = 28.
    p.Arc({32, 26}, 12, 3.14159265f, 2.0f * 3.14159265f, 7, kWhite);
    p.Line({20, 26}, {20, 30}, 7, kWhite);
    p.Line({44, 26}, {44, 30}, 7, kWhite);
    Path body;
    body.RoundRect({12, 28}, {52, 58}, 7);
    body.Add(Path().Circle({32, 40}, 4.5f).Reverse());
    body.Add(Path().RoundRect({30, 42}, {34, 50}, 2).Reverse());
    p.Fill(body, kWhite);
}

// Opaque white at the top to clear at the bottom; the renderer draws it from that ramp alone.
const glm::vec2 kGradientRamp(1.0f, 0.0f);
// Colour stays white throughout and only alpha falls, with both ends read from the ramp that
// AddKitSprites also stores with the picture.
void Gradient(VectorPainter& p) {
    p.Fill(Path().Rect({0, 0}, {4, 64}), Paint::Linear({0, 0}, glm::vec4(1, 1, 1, kGradientRamp[0]), {0, 64},
                                                       glm::vec4(1, 1, 1, kGradientRamp[1])));
}

// A banner with folded tails: the tails hang lower and sit behind, the folds are darker.
void Ribbon(VectorPainter& p) {
    const float top = 10, bottom = 70, tailTop = 28, tailBottom = 88;
    for (int side = 0; side < 2; ++side) {
        // Both sides use the left side's coordinates; for the second one x is mirrored, so 60
        // becomes 196.
        auto x = [side](float v) { return side == 0 ? v : 256.0f - v; };
        // The fifth point, 16 pixels in at half height, cuts the notch in the tail's end.
        p.Polygon({{x(0), tailTop}, {x(60), tailTop}, {x(60), tailBottom}, {x(0), tailBottom}, {x(16), (tailTop + tailBottom) * 0.5f}},
                  Grey(0.8f));
        p.Polygon({{x(40), bottom}, {x(60), tailBottom}, {x(60), bottom}}, Grey(0.55f));
    }
    // The banner must follow the tails, as it covers their inner 20 pixels.
    p.Fill(Path().Rect({40, top}, {216, bottom}), kWhite);
    p.Fill(Path().Rect({40, top}, {216, top + 4}), Grey(1.0f));
    p.Fill(Path().Rect({40, bottom - 6}, {216, bottom}), Grey(0.85f));
}

// Leaves `alphaRamp` alone; the one picture that needs it gets it after being added.
IconPicture Kit(std::string path, glm::ivec2 size, glm::vec4 border, void (*paint)(VectorPainter&)) {
    return {std::move(path), size, glm::vec2(0.0f), border, paint};
}

}  // namespace

void AddKitSprites(std::vector<IconPicture>& out) {
    const glm::vec4 none(0.0f);
    out.push_back(Kit("UI/Kit/panel", {128, 128}, glm::vec4(32), Panel));
    out.push_back(Kit("UI/Kit/button", {128, 128}, glm::vec4(32), Button));
    out.push_back(Kit("UI/Kit/pill", {128, 64}, {31, 0, 31, 0}, Pill));
    out.push_back(Kit("UI/Kit/circle", {128, 128}, none, Circle));
    out.push_back(Kit("UI/Kit/ring", {128, 128}, none, Ring));
    out.push_back(Kit("UI/Kit/shadow", {128, 128}, glm::vec4(48), Shadow));
    out.push_back(Kit("UI/Kit/close", {64, 64}, none, Close));
    out.push_back(Kit("UI/Kit/check", {64, 64}, none, Check));
    out.push_back(Kit("UI/Kit/lock", {64, 64}, none, Lock));
    out.push_back(Kit("UI/Kit/plus", {64, 64}, none, Plus));
    out.push_back(Kit("UI/Kit/gradient", {4, 64}, none, Gradient));
    // Applies to the picture added last, so this has to stay directly behind the gradient's line.
    out.back().alphaRamp = kGradientRamp;
    // The borders of 64 take in the tails and folds, which reach 60 pixels in from each end.
    out.push_back(Kit("UI/Kit/ribbon", {256, 96}, {64, 0, 64, 0}, Ribbon));
    // The same painters, sizes and borders as the kit entries, so a change to Panel or Button
    // alters both names.
    out.push_back(Kit("UI/Common/panel", {128, 128}, glm::vec4(32), Panel));
    out.push_back(Kit("UI/Common/button", {128, 128}, glm::vec4(32), Button));
}

}  // namespace wm::art
