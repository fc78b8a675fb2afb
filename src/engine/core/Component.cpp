// Component switches; the lifecycle itself lives in Scene.
#include "engine/core/Component.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace wm {

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!node_ || !node_->activeInHierarchy()) return;
    if (value)
        node_->scene()->Activate(*this);
    else
        Scene::Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_ && node_->activeInHierarchy(); }

}  // namespace wm
