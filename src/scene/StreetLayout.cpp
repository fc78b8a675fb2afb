// StreetLayout: positions of the street's plots, ends, starts and camera rig.
#include "scene/StreetLayout.h"

#include <algorithm>

namespace wm {

namespace {

// Ground x of the screen centre when the camera's local y is 0; "down the screen" u = kCentreX - x.
constexpr float kCentreX = -5.0f;
constexpr float kCentreZ = 0.5f;
// The straight run along z = 4 that every plot from 5 on lines.
constexpr float kRunZ = 4.0f;
// Plot 7 sits this far down the screen from the centre; each later plot kPlotStep further.
constexpr float kPlot7Down = 9.1f;
constexpr float kPlotStep = 1.218f;

// The first stretch, placed by hand around the bends.
constexpr std::array<glm::vec2, 7> kFirstPlots = {{
    {2.6f, -3.0f - StreetLayout::kPlotOffset},   // along z = -3
    {0.8f, -3.0f + StreetLayout::kPlotOffset},
    {-0.6f, -3.0f - StreetLayout::kPlotOffset},
    {-3.0f + StreetLayout::kPlotOffset, 1.0f},   // up x = -3
    {-3.0f - StreetLayout::kPlotOffset, 0.6f},
    {-7.5f, kRunZ + StreetLayout::kPlotOffset},  // along z = 4
    {-10.5f, kRunZ - StreetLayout::kPlotOffset},
}};

float DownX(float down) { return kCentreX - down; }

float PlotDown(int i) { return kPlot7Down + kPlotStep * float(i - 7); }

}  // namespace

glm::vec3 StreetLayout::RigPosition() { return {kCentreX, 0.0f, kCentreZ}; }

glm::vec3 StreetLayout::RigEulerAngles() { return {kCameraPitch, 90.0f, 0.0f}; }

const std::vector<glm::vec2>& StreetLayout::WalkLine() {
    static const std::vector<glm::vec2> line = {
        {6.0f, -3.0f}, {-3.0f, -3.0f}, {-3.0f, kRunZ}, {DownX(PlotDown(kPlots - 1) + 3.0f), kRunZ}};
    return line;
}

glm::vec3 StreetLayout::PlotPosition(int i) {
    i = std::clamp(i, 0, kPlots - 1);
    if (i < int(kFirstPlots.size())) return {kFirstPlots[i].x, 0.0f, kFirstPlots[i].y};
    // Odd plots stand on the far side of the run (+z), even ones on the near side.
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

glm::vec3 StreetLayout::StartPosition(int i) { return {5.5f, 0.0f, i == 0 ? -3.4f : -2.6f}; }

glm::vec3 StreetLayout::DrivePosition() { return {-6.0f, 0.0f, kRunZ}; }

}  // namespace wm
