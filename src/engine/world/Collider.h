// Collider: base of the shapes that ray casts hit. A collider counts while it is enabled and its
// node is live; its layer is its node's layer.
#pragma once

#include "engine/core/Component.h"
#include "engine/world/Bounds.h"
#include "engine/world/Ray.h"

namespace wm {

struct RaycastHit;

class Collider : public Component {
public:
    // World box around the shape as the physics world last saw it (see Physics.h on syncing).
    const Bounds& bounds() const { return worldBounds_; }
    int layer() const;

protected:
    Collider() = default;
    // A copy (Instantiate) is a new collider that registers itself when it comes alive.
    Collider(const Collider& other) : Component(other) {}

    void OnEnable() override;
    void OnDisable() override;

    // A shape parameter changed: the physics world re-reads this collider before its next query.
    void MarkShapeDirty();

    // Refreshes the world-space shape from the node's transform. Returns false for a shape that
    // cannot be hit (zero scale); such a collider is skipped until its transform changes.
    virtual bool UpdateWorldShape() = 0;
    // Exact test against the cached world shape. A ray that starts inside the shape does not hit
    // it, so a walker's own collider never blocks its look-around rays.
    virtual bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

    Bounds worldBounds_;

private:
    friend class PhysicsWorld;
    int entry_ = -1;  // slot in the physics world while registered
};

}  // namespace wm
