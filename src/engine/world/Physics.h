// Physics: ray casts against the live colliders, as game code asks for them.
//
// Colliders join when they come alive (enabled, on an active node in a scene) and leave at once
// when they are disabled, their node goes inactive or they are destroyed (at the end of the frame).
// Moving colliders are re-read at the first query of each frame, or on SyncTransforms(): a collider
// moved after that in the same frame is seen where it stood, unless autoSyncTransforms is on.
// Colliders added or resized are seen at once.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/world/LayerMask.h"
#include "engine/world/Ray.h"
#include "engine/world/RaycastHit.h"

namespace wm {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Every layer but "Ignore Raycast".
    static constexpr std::uint32_t kDefaultRaycastLayers = ~LayerMask::Bit(LayerMask::kIgnoreRaycast);
    static constexpr std::uint32_t kAllLayers = ~std::uint32_t(0);

    // Nearest hit along the ray within maxDistance (world units; a customer looks 2.5 to each
    // side), among colliders whose node layer is in layerMask (bits 1 << layer). The direction
    // need not be unit length but must not be zero. A ray starting inside a box does not hit it.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kDefaultRaycastLayers);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             std::uint32_t layerMask = kDefaultRaycastLayers);
    // Every hit, nearest first, into `hits` (cleared first; reuse it to avoid allocations).
    static int RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = kInfinity,
                          std::uint32_t layerMask = kDefaultRaycastLayers);

    // Re-reads the transforms of every collider now.
    static void SyncTransforms();
    // On: every query re-reads moved colliders first (exact, costs a pass over all colliders).
    static void SetAutoSyncTransforms(bool on);
    static bool autoSyncTransforms();
    static int colliderCount();
    // Broadphase cell edge, world units (default 2: about one plot).
    static void SetBroadphaseCellSize(float cellSize);
};

}  // namespace wm
