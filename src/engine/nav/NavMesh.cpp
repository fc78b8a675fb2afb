// Navigation mesh ownership and Detour queries.
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/nav/NavCrowd.h"

namespace wm {
namespace {

// Answers nearest-point and path queries on the Detour mesh this class owns. Both kinds of query
// go through Snap, which places a world point on a polygon. A path is then found in two stages,
// first the polygons to cross and then the corners through them.
constexpr int kMaxPathPolys = 512;

bool Snap(const dtNavMeshQuery& query, const dtQueryFilter& filter, const glm::vec3& point, float reach,
          dtPolyRef& ref, glm::vec3& onMesh) {
    const float half[3] = {reach, reach, reach};
    float nearest[3];
    ref = 0;
    if (dtStatusFailed(query.findNearestPoly(&point.x, half, &filter, &ref, nearest)) || ref == 0) return false;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    // The search box reaches further at its corners, up to about 1.73 times reach, so the distance
    // is checked again to keep to a radius.
    return glm::distance(onMesh, point) <= reach;
}

}  // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

NavMesh::NavMesh() : filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(kWalkFlag);
    filter_->setExcludeFlags(0);
}

NavMesh::~NavMesh() {
    // Looping over a copy stays valid if crowds_ changes during the calls. Members are destroyed
    // after this body, so each crowd lets go while the Detour mesh still exists.
    auto crowds = crowds_;
    for (NavCrowd* crowd : crowds) crowd->ForgetMesh();
}

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!query_ || !(maxDistance >= 0.0f)) return std::nullopt;
    dtPolyRef ref;
    glm::vec3 onMesh;
    if (!Snap(*query_, *filter_, point, maxDistance, ref, onMesh)) return std::nullopt;
    return onMesh;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path, float snapDistance) const {
    path.corners.clear();
    path.status = NavMeshPathStatus::Invalid;
    if (!query_) {
        Log::Error("NavMesh: CalculatePath before the mesh was built");
        return false;
    }
    dtPolyRef startRef, endRef;
    glm::vec3 start, end;
    if (!Snap(*query_, *filter_, from, snapDistance, startRef, start) ||
        !Snap(*query_, *filter_, to, snapDistance, endRef, end))
        return false;
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    dtStatus status = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(), polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // Detour also reports success when it only got near the target, so the last polygon tells
    // whether the path is complete.
    bool partial = polys[polyCount - 1] != endRef;
    // A partial path ends at the reachable point closest to the target.
    if (partial) query_->closestPointOnPoly(polys[polyCount - 1], &end.x, &end.x, nullptr);
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    query_->findStraightPath(&start.x, &end.x, polys, polyCount, corners, nullptr, nullptr, &cornerCount, kMaxPathPolys);
    for (int i = 0; i < cornerCount; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return cornerCount > 0;
}

}  // namespace wm
