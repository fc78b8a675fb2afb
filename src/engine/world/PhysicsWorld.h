// PhysicsWorld: the registry of live colliders, their cached world shapes and the broadphase
// behind the Physics facade. One per process; colliders join while they are live.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/world/Bounds.h"
#include "engine/world/ColliderGrid.h"
#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace wm {

class Collider;
class Engine;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkDirty(Collider& collider);

    // Re-reads every collider whose node moved. Queries do it themselves once a frame.
    void SyncTransforms();
    bool autoSyncTransforms = false;

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask);
    int RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask, std::vector<RaycastHit>& hits);

    int colliderCount() const { return int(live_.size()); }
    // Broadphase cell edge in world units (default 2); re-grids every collider.
    void SetCellSize(float cellSize);

private:
    struct Entry {
        Collider* collider = nullptr;
        std::uint64_t version = 0;  // node transform version the shape was read at
        bool dirty = true;
        bool hittable = false;
        bool gridded = false;
        std::uint32_t stamp = 0;  // last query that tested it
        int liveIndex = -1;
    };
    bool CheckRay(const Ray& ray, float maxDistance, const char* what) const;
    void Prepare();
    void Refresh(int id);
    void Forget(int id);
    // Calls test(id) for each hittable candidate of the ray, nearest cells first; test returns
    // the distance below which nothing farther can matter (infinity to see everything).
    template <class Test> void Candidates(const Ray& ray, float maxDistance, Test&& test);
    bool TestEntry(int id, const Ray& ray, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);

    std::vector<Entry> entries_;
    std::vector<int> free_;
    std::vector<int> live_;       // registered entry ids
    std::vector<int> dirty_;      // entry ids to refresh before the next query
    std::vector<int> ungridded_;  // hittable entries too large for the grid
    ColliderGrid grid_;
    Bounds allBounds_;  // covers every hittable collider
    std::uint32_t query_ = 0;
    const Engine* syncedEngine_ = nullptr;
    std::int64_t syncedFrame_ = -1;
};

}  // namespace wm
