// Collider registration with the physics world.
#include "engine/world/Collider.h"

#include "engine/core/Node.h"
#include "engine/world/PhysicsWorld.h"

namespace wm {

// Ties the collider's life to the shared physics world: enabling registers it, disabling
// unregisters it, and a shape change is reported only while it holds a slot.
int Collider::layer() const { return node() ? node()->layer() : -1; }

void Collider::OnEnable() { PhysicsWorld::Instance().Register(*this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(*this); }

void Collider::MarkShapeDirty() {
    if (entry_ >= 0) PhysicsWorld::Instance().MarkDirty(*this);
}

}  // namespace wm
