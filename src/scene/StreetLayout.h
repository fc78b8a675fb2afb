// StreetLayout: the geometry of the town street: its walking line, the 30 plots on both sides,
// the four ends, the two start points, the camera rig, and the walkable band for navigation.
//
// The street is seen from above at an angle and grows down the portrait screen, which is toward
// -x in the world (screen right is -z). Its first stretch winds past the fixed garbage and
// firefly spots: along z = -3 (x 3 to -2), up x = -3 (z -2 to 3), then along z = 4 toward -x,
// where it runs straight on. From plot 6 on, plots come every 1.1 units down the screen on
// alternate sides, so each drop of 2.8 in the camera's lower pan limit (three more plots) shows
// exactly three more plots at the bottom of the screen.
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace wm {

class StreetLayout {
public:
    static constexpr int kPlots = 30;
    static constexpr int kEnds = 4;
    // Half width of the walkable band, and how far plot centres stand from the walking line.
    static constexpr float kWalkHalfWidth = 1.0f;
    static constexpr float kPlotOffset = 2.0f;
    static constexpr float kPlotSize = 2.0f;      // square footprint of a plot
    static constexpr float kPlotHeight = 1.6f;    // collider height, covering the shop

    // Camera rig: the camera looks kCameraPitch degrees down toward +x from kCameraDistance units
    // away; its local y pans along the street (2 at the top), local x across it.
    static constexpr float kCameraPitch = 50.0f;
    static constexpr float kCameraFov = 20.0f;
    static constexpr float kCameraDistance = 60.0f;
    static glm::vec3 RigPosition();
    static glm::vec3 RigEulerAngles();  // degrees

    // The walking line, in (x, z), from the start to past the last plot.
    static const std::vector<glm::vec2>& WalkLine();
    // The point of the walking line nearest `p` (y = 0).
    static glm::vec3 NearestOnWalkLine(const glm::vec3& p);
    // Centre of plot i on the ground (y = 0).
    static glm::vec3 PlotPosition(int i);
    // The street end used while up to 7, 14, 19 and more plots are open.
    static glm::vec3 EndPosition(int i);
    // Start points 0 and 1: the two lanes where the street enters the screen.
    static glm::vec3 StartPosition(int i);
    // The car-people vehicle stops here to unload.
    static glm::vec3 DrivePosition();
    // The superstar's stage: on the lawn inside the first bend, below the cross street and right of
    // the long run, which the top of the camera's pan shows clear of the HUD's buttons. It faces the
    // viewer, turned a little toward the long run's walkers (degrees about y; its front is its +z).
    static glm::vec3 StagePosition();
    static constexpr float kStageYaw = -60.0f;
    // Nothing else stands within this many units of the stage's centre.
    static constexpr float kStageRadius = 1.3f;
};

}  // namespace wm
