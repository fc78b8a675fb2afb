// StreetScenery: ground, road, lamps, trees and sun placed from the street's layout.
#include "scene/StreetScenery.h"

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "scene/GroundTint.h"
#include "scene/StreetLayout.h"
#include "scene/art/SceneryArt.h"
#include "scene/art/StreetArt.h"

namespace wm {

namespace {

// Lamps stand at the sidewalk's edge; trees in a row behind the plots on either side.
constexpr float kLampOffset = StreetLayout::kWalkHalfWidth - 0.12f;
constexpr float kTreeOffset = StreetLayout::kPlotOffset + StreetLayout::kPlotSize / 2 + 0.7f;
constexpr float kLampStep = 4.4f;
constexpr float kTreeStep = 1.6f;
// Night light around a lamp's foot: across the sidewalk and half the road.
constexpr float kLampPool = 0.95f;

// Trees keep off the plots, the road and the stage; at the bends the rows would run into both.
bool Clear(glm::vec2 at) {
    const glm::vec3 p(at.x, 0.0f, at.y);
    if (glm::length(StreetLayout::NearestOnWalkLine(p) - p) < StreetLayout::kWalkHalfWidth + 0.4f) return false;
    if (glm::length(StreetLayout::StagePosition() - p) < StreetLayout::kStageRadius + 0.4f) return false;
    for (int i = 0; i < StreetLayout::kPlots; ++i) {
        const glm::vec3 d = glm::abs(StreetLayout::PlotPosition(i) - p);
        if (d.x < StreetLayout::kPlotSize / 2 + 0.4f && d.z < StreetLayout::kPlotSize / 2 + 0.4f) return false;
    }
    return true;
}

MeshRenderer* Prop(Node* parent, const std::string& name, const std::string& mesh, glm::vec2 at, float yaw = 0.0f) {
    Node* n = parent->AddChild(name);
    n->SetLocalPosition({at.x, 0.0f, at.y});
    if (yaw != 0.0f) n->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return n->AddComponent<MeshRenderer>(mesh);
}

// The lamps of one segment of the walking line, in pairs across it.
void SegmentLamps(glm::vec2 a, glm::vec2 b, std::vector<glm::vec2>& out) {
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    if (length <= 0.0f) return;
    const glm::vec2 along = d / length, across(-along.y, along.x);
    for (float t = 1.6f; t < length - 1.0f; t += kLampStep)
        for (float side : {-1.0f, 1.0f}) out.push_back(a + along * t + across * side * kLampOffset);
}

// Lamps and trees along one segment of the walking line, on both sides.
void Line(Node* parent, int city, glm::vec2 a, glm::vec2 b, int& count) {
    const glm::vec2 d = b - a;
    const float length = glm::length(d);
    if (length <= 0.0f) return;
    const glm::vec2 along = d / length, across(-along.y, along.x);
    std::vector<glm::vec2> lamps;
    SegmentLamps(a, b, lamps);
    for (const glm::vec2& at : lamps)
        Prop(parent, "lamp" + std::to_string(count++), StreetArt::LampMesh(city), at)->lightPool = kLampPool;
    for (float t = 0.4f; t < length; t += kTreeStep)
        for (float side : {-1.0f, 1.0f}) {
            // A little jitter so the rows do not read as a fence.
            const float wobble = 0.25f * float((count * 7) % 3 - 1);
            const glm::vec2 at = a + along * t + across * side * (kTreeOffset + wobble);
            if (!Clear(at)) continue;
            Prop(parent, "tree" + std::to_string(count), StreetArt::TreeMesh(city, count % 3), at,
                 float(count * 37 % 360));
            ++count;
        }
}

}  // namespace

Node* StreetScenery::Build(Scene& scene) {
    Node* root = scene.CreateNode("scenery");

    // The sun comes from over the camera's shoulder, so the shop fronts facing it are lit and
    // their +z sides a little less: the boxes read as solid toys.
    Node* sun = scene.CreateNode("sun");
    sun->LookAt(glm::vec3(0.35f, -1.0f, -0.45f));
    // Shadows fall on the road and the grass; the curbs and sidewalks stand over them.
    sun->AddComponent<Light>()->shadowFloor = art::SceneryArt::kRoadSurfaceTop;
    return root;
}

Node* StreetScenery::BuildMap(Node* scenery, int city) {
    Node* map = scenery->AddChild("map" + std::to_string(city));
    // The lawn itself is the clear colour (GroundTint); the ground mesh only adds its patches.
    for (const std::string& mesh : {StreetArt::GroundMesh(city), StreetArt::RoadMesh(city)}) {
        Node* n = map->AddChild(mesh.substr(mesh.rfind('/') + 1));
        n->AddComponent<MeshRenderer>(mesh)->castShadows = false;
    }
    const auto& line = StreetLayout::WalkLine();
    int count = 0;
    for (std::size_t i = 1; i < line.size(); ++i) Line(map, city, line[i - 1], line[i], count);
    return map;
}

const std::vector<glm::vec2>& StreetScenery::LampSpots() {
    static const std::vector<glm::vec2> spots = [] {
        std::vector<glm::vec2> out;
        const auto& line = StreetLayout::WalkLine();
        for (std::size_t i = 1; i < line.size(); ++i) SegmentLamps(line[i - 1], line[i], out);
        return out;
    }();
    return spots;
}

void StreetScenery::Frame(Camera& camera) {
    camera.backgroundColor = glm::vec4(GroundTint::kGrass, 1.0f);
    camera.node()->AddComponent<GroundTint>();
}

}  // namespace wm
