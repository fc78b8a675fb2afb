// StreetLayout: positions of the street's plots, ends, starts and camera rig.
#include "scene/StreetLayout.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace wm {

namespace {

// Ground x of the screen centre when the camera's local y is 0; "down the screen" u = kCentreX - x.
constexpr float kCentreX = -5.0f;
constexpr float kCentreZ = 0.5f;
// The straight run along z = 4 that every plot from 6 on lines.
constexpr float kRunZ = 4.0f;
// Where the bottom edge of the screen meets the ground, measured down the screen from the centre
// (camera local y = 0), and how far it moves per unit of camera travel: the camera slides in its
// own tilted plane, so the bottom ray's ground point moves sin(pitch) + cos(pitch) cot(pitch + fov/2).
float Radians(float degrees) { return degrees * 3.14159265f / 180.0f; }
float BottomDown() {
    const float pitch = Radians(StreetLayout::kCameraPitch), bottom = pitch + Radians(StreetLayout::kCameraFov / 2);
    return StreetLayout::kCameraDistance * (std::cos(pitch) - std::sin(pitch) / std::tan(bottom));
}
float BottomShift() {
    const float pitch = Radians(StreetLayout::kCameraPitch), bottom = pitch + Radians(StreetLayout::kCameraFov / 2);
    return std::sin(pitch) + std::cos(pitch) / std::tan(bottom);
}
// Three plots per 2.8 units of the lower limit; the last plot a limit serves sits half a step
// above the bottom edge and the next one half a step below it.
float PlotStep() { return BottomShift() * 2.8f / 3.0f; }
float Plot7Down() { return BottomDown() - PlotStep() / 2; }

// The first stretch, placed by hand around the bends. Customers look to their right first and
// to their left only when the right look met something, so every plot on a walker's left has a
// plot on its right that overlaps it along the street.
constexpr std::array<glm::vec2, 6> kFirstPlots = {{
    {2.6f, -3.0f - StreetLayout::kPlotOffset},   // along z = -3, heading -x: left is -z
    {2.0f, -3.0f + StreetLayout::kPlotOffset},
    {0.2f, -3.0f - StreetLayout::kPlotOffset},
    {-0.4f, -3.0f + StreetLayout::kPlotOffset},
    {-3.0f - StreetLayout::kPlotOffset, 0.8f},   // up x = -3, heading +z: left is -x
    {-3.0f + StreetLayout::kPlotOffset, 1.2f},
}};

float DownX(float down) { return kCentreX - down; }

float PlotDown(int i) { return Plot7Down() + PlotStep() * float(i - 7); }

}  // namespace

glm::vec3 StreetLayout::RigPosition() { return {kCentreX, 0.0f, kCentreZ}; }

glm::vec3 StreetLayout::RigEulerAngles() { return {kCameraPitch, 90.0f, 0.0f}; }

const std::vector<glm::vec2>& StreetLayout::WalkLine() {
    static const std::vector<glm::vec2> line = {
        {10.0f, -3.0f}, {-3.0f, -3.0f}, {-3.0f, kRunZ}, {DownX(PlotDown(kPlots - 1) + 3.0f), kRunZ}};
    return line;
}

glm::vec3 StreetLayout::NearestOnWalkLine(const glm::vec3& p) {
    const auto& line = WalkLine();
    const glm::vec2 q(p.x, p.z);
    glm::vec2 best = line.front();
    float bestDistance = 1e30f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 a = line[i - 1], ab = line[i] - line[i - 1];
        const float t = std::clamp(glm::dot(q - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        const glm::vec2 c = a + ab * t;
        const float d = glm::dot(q - c, q - c);
        if (d < bestDistance) bestDistance = d, best = c;
    }
    return {best.x, 0.0f, best.y};
}

glm::vec3 StreetLayout::PlotPosition(int i) {
    i = std::clamp(i, 0, kPlots - 1);
    if (i < int(kFirstPlots.size())) return {kFirstPlots[i].x, 0.0f, kFirstPlots[i].y};
    // Odd plots stand on the walkers' right (+z), even ones on their left, overlapping by 0.9.
    const float side = i % 2 ? kPlotOffset : -kPlotOffset;
    return {DownX(PlotDown(i)), 0.0f, kRunZ + side};
}

glm::vec3 StreetLayout::EndPosition(int i) {
    // Just past the last plot each end serves: plots 6, 13, 18 and 29.
    constexpr int kLastServed[kEnds] = {7, 13, 18, 29};
    i = std::clamp(i, 0, kEnds - 1);
    const float down = i == 0 ? PlotDown(kLastServed[0]) - 0.6f : PlotDown(kLastServed[i]) + 1.0f;
    return {DownX(down), 0.0f, kRunZ};
}

// At the top edge of the screen, so walkers walk in rather than appear.
glm::vec3 StreetLayout::StartPosition(int i) { return {9.5f, 0.0f, i == 0 ? -3.4f : -2.6f}; }

glm::vec3 StreetLayout::DrivePosition() { return {-6.0f, 0.0f, kRunZ}; }

glm::vec3 StreetLayout::StagePosition() { return {-5.6f, 0.0f, -1.9f}; }

}  // namespace wm
