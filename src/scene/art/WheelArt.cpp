// WheelArt: the lucky wheel's pictures: the six-sector disc (sector r centred r x 60 degrees
// clockwise from the top, so turning the wheel by 60 r degrees brings it under the pointer), the
// pointer, and the ring of bulbs in its two lit states.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "scene/art/IconFamilies.h"
#include "scene/art/IconStyle.h"

namespace wm::art {

namespace {

constexpr float kSize = 512.0f;
const glm::vec2 kCentre(kSize * 0.5f);
constexpr int kSectors = 6;
constexpr int kBulbs = 16;

// Painter angles run clockwise from +x (y points down): the top is -90 degrees.
float SectorCentre(int r) { return glm::radians(-90.0f + 60.0f * float(r)); }

void Disc(VectorPainter& p) {
    const float radius = kSize * 0.5f - 6.0f;
    p.Circle(kCentre, radius + 4.0f, ink::kLine);
    // Bonus sectors (even) warm, gold sectors (odd) cool, so the two prizes read apart.
    const glm::vec4 colors[kSectors] = {ink::kOrange, ink::kSky, ink::kRed, ink::kGreen, ink::kPurple, ink::kGold};
    for (int r = 0; r < kSectors; ++r) {
        const float half = glm::radians(30.0f);
        Path slice;
        slice.MoveTo(kCentre).ArcTo(kCentre, radius, SectorCentre(r) - half, SectorCentre(r) + half).Close();
        p.Fill(slice, colors[r]);
        const float edge = SectorCentre(r) - half;
        p.Line(kCentre, kCentre + radius * glm::vec2(std::cos(edge), std::sin(edge)), 6.0f, glm::vec4(1, 1, 1, 0.9f));
    }
    p.Ring(kCentre, radius - 8.0f, 8.0f, glm::vec4(1, 1, 1, 0.55f));
    p.Circle(kCentre, 46.0f, ink::kLine);
    p.Circle(kCentre, 38.0f, ink::kGold);
    p.Circle(kCentre, 16.0f, ink::kCream);
}

void Pointer(VectorPainter& p) {
    Path arrow;
    arrow.Polygon({{14, 10}, {114, 10}, {64, 118}});
    Outlined(p, arrow, ink::kRed, 8.0f);
    p.Circle({64, 40}, 14, ink::kCream);
}

void Bulbs(VectorPainter& p, int lit) {
    const float radius = kSize * 0.5f - 22.0f;
    p.Ring(kCentre, radius, 34.0f, ink::kLine);
    for (int i = 0; i < kBulbs; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(kBulbs);
        const glm::vec2 at = kCentre + radius * glm::vec2(std::cos(a), std::sin(a));
        const bool on = i % 2 == lit;
        if (on) p.Circle(at, 17.0f, glm::vec4(1.0f, 0.95f, 0.6f, 0.45f));
        p.Circle(at, 10.0f, on ? ink::kCream : ink::kOrange);
    }
}

// A video screen with a play mark, on the spin button while no spin is stored.
void Video(VectorPainter& p) {
    Path screen;
    screen.RoundRect({8, 18}, {120, 110}, 18);
    Outlined(p, screen, ink::kRed, 6.0f);
    p.Polygon({{50, 40}, {50, 88}, {90, 64}}, ink::kWhite);
}

void Lights0(VectorPainter& p) { Bulbs(p, 0); }
void Lights1(VectorPainter& p) { Bulbs(p, 1); }

// `native`: the size in canvas units the screen shows it at (the bulbs' frames are swapped with
// SetNativeSize).
IconPicture Picture(std::string path, glm::ivec2 size, float native, void (*paint)(VectorPainter&)) {
    return {std::move(path), size, glm::vec2(native), glm::vec4(0.0f), paint};
}

}  // namespace

void AddWheelPictures(std::vector<IconPicture>& out) {
    out.push_back(Picture("UI/Wheel/disc", {512, 512}, 540.0f, Disc));
    out.push_back(Picture("UI/Wheel/pointer", {128, 128}, 84.0f, Pointer));
    out.push_back(Picture("UI/Wheel/lights0", {512, 512}, 610.0f, Lights0));
    out.push_back(Picture("UI/Wheel/lights1", {512, 512}, 610.0f, Lights1));
    out.push_back(Picture("UI/Wheel/video", {128, 128}, 64.0f, Video));
}

}  // namespace wm::art
