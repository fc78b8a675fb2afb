// BoxCollider: a box in its node's space (centre and size, turned and scaled with the node).
#pragma once

#include <glm/glm.hpp>

#include "engine/world/Collider.h"

namespace wm {

class BoxCollider : public Collider {
    WM_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    // Local units of the node; a shop's box is about (1.6, 1.8, 1.6) centred at (0, 0.9, 0).
    BoxCollider(const glm::vec3& center, const glm::vec3& size);

    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    void SetCenter(const glm::vec3& center);
    // Negative components are logged and taken as their magnitude; zero makes a flat box.
    void SetSize(const glm::vec3& size);

protected:
    bool UpdateWorldShape() override;
    bool IntersectRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    glm::mat4 worldToLocal_{1.0f};  // the node's, cached at the last sync
};

}  // namespace wm
