// StreetNavigation: builds the walkable street and its crowd.
#include "scene/StreetNavigation.h"

#include <future>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"
#include "scene/StreetLayout.h"
#include "scene/StreetScenery.h"

namespace wm {

StreetNavigation::StreetNavigation() = default;
StreetNavigation::StreetNavigation(const StreetNavigation& other) : Component(other) {}
StreetNavigation::~StreetNavigation() = default;

namespace {

// The street's walkable band, the same in every run: baked once, on the first thread to ask.
const std::optional<NavMeshData>& StreetData() {
    static const std::optional<NavMeshData> baked = [] {
        NavMeshGeometry street;
        street.AddStrip(StreetLayout::WalkLine(), 2.0f * StreetLayout::kWalkHalfWidth);
        // A customer walks into the middle of its shop, so every plot has a path in from the band.
        // The mesh shrinks by the agents' radius from every edge, the path's far end included: it
        // runs on past the middle so the middle itself stays well inside what walkers can reach.
        for (int i = 0; i < StreetLayout::kPlots; ++i) {
            const glm::vec3 plot = StreetLayout::PlotPosition(i);
            const glm::vec3 door = StreetLayout::NearestOnWalkLine(plot);
            const glm::vec2 from(door.x, door.z), to(plot.x, plot.z);
            const glm::vec2 beyond = to + glm::normalize(to - from) * StreetNavigation::kDoorOverrun;
            street.AddStrip({from, beyond}, StreetNavigation::kDoorWidth);
        }
        // Lamp posts stand on the sidewalks: walkers, thieves and customers go round them.
        for (const glm::vec2& lamp : StreetScenery::LampSpots())
            street.AddObstacle({lamp.x, 0.5f, lamp.y},
                               glm::vec3(2.0f * StreetScenery::kLampFoot, 1.0f, 2.0f * StreetScenery::kLampFoot));
        // A flat band needs few, large polygons; walkers' paths then cross few of them, which is
        // most of what each walker costs the crowd every frame.
        NavMeshBuildSettings settings;
        settings.mergeRegionArea = 40.0f;
        settings.maxEdgeLength = 40.0f;
        settings.maxEdgeError = 0.4f;
        return NavMesh::Bake(street, settings);
    }();
    return baked;
}

// The bake started ahead; its end is waited for at exit at the latest.
std::future<void>& Ahead() {
    static std::future<void> ahead;
    return ahead;
}

}  // namespace

void StreetNavigation::BakeAhead() {
#ifdef __EMSCRIPTEN__
    // The browser build has one thread: the street bakes its mesh when it first needs it.
    return;
#endif
    if (!Ahead().valid()) Ahead() = std::async(std::launch::async, [] { StreetData(); });
}

void StreetNavigation::Awake() {
    mesh_ = std::make_unique<NavMesh>();
    const std::optional<NavMeshData>& baked = StreetData();
    if (!baked || !mesh_->Load(*baked)) {
        Log::Error("StreetNavigation: the street's navigation mesh did not build; walkers stand still");
        return;
    }
    crowd_ = std::make_unique<NavCrowd>(Engine::Get(), *mesh_, capacity);
}

void StreetNavigation::OnDestroy() {
    crowd_.reset();
    mesh_.reset();
}

}  // namespace wm
