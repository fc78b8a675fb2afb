// Building a navigation mesh: the Recast pipeline from walkable triangles to a Detour mesh.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"

namespace wm {
namespace {

// Grids past this many cells mean a wrong scale or a tiny cell size; refuse rather than stall.
constexpr long kMaxGridCells = 16L * 1024 * 1024;
// Size of the node pool a query searches with. A path search that runs out of nodes ends with a
// partial path.
constexpr int kQueryNodes = 2048;

// Recast's messages go to our log.
class BuildContext : public rcContext {
public:
    // The base class starts with logging and timers on; only the timers are switched off.
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    // Progress messages fall through both tests and are dropped.
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        if (category == RC_LOG_ERROR)
            Log::Error("NavMesh: Recast: {}", msg);
        else if (category == RC_LOG_WARNING)
            Log::Warning("NavMesh: Recast: {}", msg);
    }
};

// Each Recast type has its own free function, chosen here by overload, so one deleter serves all
// the build's intermediates and an early return frees them.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// Must pass before MakeConfig, which divides by the cell sizes. A NaN in a compared field fails
// its comparison and is refused too. Detour packs no polygon with more than DT_VERTS_PER_POLYGON
// vertices, hence the upper limit.
bool CheckSettings(const NavMeshBuildSettings& s) {
    bool ok = s.cellSize > 0 && s.cellHeight > 0 && s.agentRadius >= 0 && s.agentHeight > 0 && s.agentMaxClimb >= 0 &&
              s.agentMaxSlope >= 0 && s.agentMaxSlope < 90 && s.vertsPerPoly >= 3 &&
              s.vertsPerPoly <= DT_VERTS_PER_POLYGON && s.maxEdgeError >= 0 && s.minRegionArea >= 0 &&
              s.mergeRegionArea >= 0;
    if (!ok)
        Log::Error(
            "NavMesh: build settings need positive cell sizes and agent height, a slope below 90 degrees and "
            "3..{} vertices per polygon",
            DT_VERTS_PER_POLYGON);
    return ok;
}

// Turns world units into the cells Recast counts in. The slope stays in degrees, and the detail
// sampling values stay in world units.
rcConfig MakeConfig(const NavMeshBuildSettings& s, const NavMeshGeometry& g) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so a coarse grid errs toward less walkable
    // ground. The defaults give 20 cells of height, 4 of climb and 2 of radius.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = int(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = int(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxEdgeError / s.cellSize;
    // Areas are divided by the area of a cell, not its side: 0.25 square units at a cell size of
    // 0.1 is about 25 cells.
    cfg.minRegionArea = int(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = int(s.mergeRegionArea / (s.cellSize * s.cellSize));
    cfg.maxVertsPerPoly = s.vertsPerPoly;
    // Recast takes either zero, which turns off height sampling inside polygons, or a spacing of
    // at least 0.9 cells.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f * s.cellSize ? 0.0f : s.detailSampleDistance;
    cfg.detailSampleMaxError = s.detailSampleMaxError;
    const auto& v = g.vertices();
    rcCalcBounds(v.data(), int(v.size() / 3), cfg.bmin, cfg.bmax);
    // Head room above the ground and a cell of margin around it. The lowest ground sits just
    // inside the first height cell, whose top Recast reports as the surface: flat ground then
    // comes out at its own height instead of a cell above it.
    cfg.bmax[1] += s.agentHeight + s.cellHeight;
    // With ground at y 0 and cells 0.05 high, the grid starts at -0.0495 and the first cell's top
    // is at 0.0005. A full cell of margin would put the ground on the border of the next cell,
    // whose top is 0.05.
    cfg.bmin[1] -= s.cellHeight * 0.99f;
    for (int axis : {0, 2}) {
        cfg.bmin[axis] -= s.cellSize;
        cfg.bmax[axis] += s.cellSize;
    }
    // Runs after the margins are added, since they are part of the grid. The height here is the
    // cell count along z, not up: 40 x 10 units at a cell size of 0.1 gives 402 x 102 cells.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Rasterizes the triangles into solid spans, then returns the open space above them as a compact
// heightfield. The solid one is freed on return. Null means an allocation or a Recast step failed.
RecastPtr<rcCompactHeightfield> Voxelize(BuildContext& ctx, const rcConfig& cfg, const NavMeshGeometry& g) {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    const auto& v = g.vertices();
    const auto& t = g.triangles();
    int nt = int(t.size() / 3);
    // Triangles start as unwalkable and only those within the slope limit are marked. Steep ones
    // are still rasterized, which is how they block.
    std::vector<unsigned char> areas(std::size_t(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, v.data(), int(v.size() / 3), t.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, v.data(), int(v.size() / 3), t.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return nullptr;
    // This filter makes low steps walkable again while the next two take away ledges and places
    // without head room. Run after them, it could bring back spans they had removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    return chf;
}

// An obstacle clears only the spans whose height lies within its box, so it has to reach the
// ground it is meant to block.
bool CarveAndPartition(BuildContext& ctx, const rcConfig& cfg, const NavMeshGeometry& g, rcCompactHeightfield& chf) {
    // Obstacles go in before erosion, so agents keep their radius away from them too.
    for (const auto& o : g.obstacles()) rcMarkBoxArea(&ctx, &o.min.x, &o.max.x, RC_NULL_AREA, chf);
    // The order is fixed: the distance field measures the area left by erosion, and the regions
    // grow from that field. The zero is the border size, as the mesh is a single tile with no
    // neighbours.
    return rcErodeWalkableArea(&ctx, cfg.walkableRadius, chf) && rcBuildDistanceField(&ctx, chf) &&
           rcBuildRegions(&ctx, chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
}

}  // namespace

// Works only on its arguments and on local objects, and gives up at the first step that fails.
std::optional<NavMeshData> NavMesh::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    if (geometry.empty()) {
        Log::Error("NavMesh: nothing walkable to build from");
        return std::nullopt;
    }
    if (!CheckSettings(settings)) return std::nullopt;
    BuildContext ctx;
    rcConfig cfg = MakeConfig(settings, geometry);
    // Checked before Voxelize allocates the grid. The limit is 4096 x 4096 cells, or about 409
    // units square at a cell size of 0.1.
    if (long(cfg.width) * long(cfg.height) > kMaxGridCells) {
        Log::Error("NavMesh: a {} x {} cell grid is too large; raise cellSize ({})", cfg.width, cfg.height, cfg.cs);
        return std::nullopt;
    }
    auto chf = Voxelize(ctx, cfg, geometry);
    if (!chf || !CarveAndPartition(ctx, cfg, geometry, *chf)) return std::nullopt;
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
        return std::nullopt;
    RecastPtr<rcPolyMesh> poly(rcAllocPolyMesh());
    if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return std::nullopt;
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Takes heights from the compact heightfield, so chf has to live until this step even though
    // the polygons already exist.
    if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return std::nullopt;
    // Erosion can remove the whole area without a step reporting failure. With a radius of 0.2, a
    // band 0.4 wide loses 0.2 from each side and nothing remains.
    if (poly->npolys == 0) {
        Log::Error("NavMesh: no walkable polygon is left; is the ground narrower than two agent radii ({})?",
                   2 * settings.agentRadius);
        return std::nullopt;
    }
    // Recast leaves the flags at zero, and a Detour filter passes only polygons that share a flag
    // with it, so without this no query would find ground.
    for (int i = 0; i < poly->npolys; ++i) poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    // The parameters only point into poly and detail, which must stay alive until the tile is
    // packed.
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts of the same names in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("NavMesh: Detour could not pack {} polygons (too many vertices for one tile?)", poly->npolys);
        return std::nullopt;
    }
    NavMeshData baked;
    // Detour allocated the block, so it goes back through dtFree once the bytes are copied into
    // the vector.
    baked.tile.assign(data, data + dataSize);
    dtFree(data);
    baked.settings = settings;
    baked.polygons = poly->npolys;
    return baked;
}

// Prepares the new mesh and its query completely before touching any member, so a failure leaves
// the present mesh in use.
bool NavMesh::Load(const NavMeshData& baked) {
    // Detour keeps and frees the tile it is given: a copy of our own, so the baked data can serve
    // again.
    auto* data = static_cast<unsigned char*>(dtAlloc(int(baked.tile.size()), DT_ALLOC_PERM));
    if (!data) return false;
    std::copy(baked.tile.begin(), baked.tile.end(), data);
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, int(baked.tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::Error("NavMesh: Detour could not load the built mesh");
        return false;
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    // From here the mesh owns the tile, so a failure frees it along with the mesh and needs no
    // dtFree.
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) {
        Log::Error("NavMesh: Detour could not set up its queries");
        return false;
    }
    // Crowds let go of the old mesh before it is freed, then seat their agents on the new one.
    for (NavCrowd* crowd : crowds_) crowd->ReleaseMesh();
    // The old query refers to the old mesh, so it is replaced first and freed while that mesh
    // still exists.
    query_ = std::move(query);
    mesh_ = std::move(mesh);
    settings_ = baked.settings;
    polygons_ = baked.polygons;
    // Raised before the crowds seat their agents, so they already see the new version, settings
    // and mesh.
    ++version_;
    for (NavCrowd* crowd : crowds_) crowd->SeatOnMesh();
    return true;
}

// Load runs only if baking gave data, so a failed bake leaves mesh, version and crowds as they
// were.
bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    const std::optional<NavMeshData> baked = Bake(geometry, settings);
    return baked && Load(*baked);
}

}  // namespace wm
