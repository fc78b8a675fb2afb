// The Physics facade over the process's physics world.
#include "engine/world/Physics.h"

#include "engine/world/PhysicsWorld.h"

namespace wm {

// Ray's constructor normalises the direction, so maxDistance stays in world units: direction (0,
// 0, 5) with maxDistance 10 reaches 10 units, not 50.
std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layerMask) {
    return PhysicsWorld::Instance().Raycast(Ray(origin, direction), maxDistance, layerMask);
}

// The ray is passed on as it stands. Its fields are public, so a direction assigned after
// construction is not normalised, and the world refuses it when its length is off.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::Instance().Raycast(ray, maxDistance, layerMask);
}

int Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, std::uint32_t layerMask) {
    return PhysicsWorld::Instance().RaycastAll(ray, maxDistance, layerMask, hits);
}

void Physics::SyncTransforms() { PhysicsWorld::Instance().SyncTransforms(); }
// Only sets the flag; the next query reads it when it decides whether to sync.
void Physics::SetAutoSyncTransforms(bool on) { PhysicsWorld::Instance().autoSyncTransforms = on; }
bool Physics::autoSyncTransforms() { return PhysicsWorld::Instance().autoSyncTransforms; }
int Physics::colliderCount() { return PhysicsWorld::Instance().colliderCount(); }
void Physics::SetBroadphaseCellSize(float cellSize) { PhysicsWorld::Instance().SetCellSize(cellSize); }

}  // namespace wm
