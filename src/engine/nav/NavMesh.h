// NavMesh: a navigation mesh built with Recast from the game's walkable ground, with Detour queries
// (nearest point on the mesh, paths). Crowds of agents walk on it (NavCrowd).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace wm {

class NavCrowd;

// A built navigation mesh as Detour packs it, before any mesh holds it: built once (on any
// thread), loaded into as many meshes as need it.
struct NavMeshData {
    std::vector<unsigned char> tile;
    NavMeshBuildSettings settings;
    int polygons = 0;
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds (or rebuilds) the mesh; on failure it logs why and keeps the previous mesh. Crowds on
    // it re-seat their agents at once, keeping their destinations.
    // A street of 40 x 10 units builds in a few milliseconds at the default settings.
    bool Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
    // The building half of Build, touching no mesh: safe on any thread. Logs why and gives
    // nothing when the geometry or settings do not make a mesh.
    static std::optional<NavMeshData> Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
    // The loading half: replaces this mesh with the baked one, as Build does.
    bool Load(const NavMeshData& baked);
    bool IsBuilt() const { return mesh_ != nullptr; }
    // Bumps on every successful build, so crowds know to re-seat their agents.
    std::uint64_t version() const { return version_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int polygonCount() const { return polygons_; }

    // The nearest point of the mesh within maxDistance (world units) of `point`, if any.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance) const;
    // Path between two points near the mesh (each snapped within `snapDistance`). Returns true
    // for a complete or partial path.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path, float snapDistance = 1.0f) const;

    // For the crowd: Detour's mesh, a query object and the walkable-area filter.
    dtNavMesh* detourMesh() const { return mesh_.get(); }
    dtNavMeshQuery* query() const { return query_.get(); }
    const dtQueryFilter& filter() const { return *filter_; }

    // Polygon flag of walkable ground in the built mesh.
    static constexpr unsigned short kWalkFlag = 1;

private:
    friend class NavCrowd;
    struct MeshDeleter {
        void operator()(dtNavMesh* m) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    NavMeshBuildSettings settings_;
    std::uint64_t version_ = 0;
    int polygons_ = 0;
    std::vector<NavCrowd*> crowds_;  // told when the mesh is replaced or goes away
};

}  // namespace wm
