// CircleMatTween: swings the third component of its image material's "_Origin" vector between
// startNum and endNum at 50 units per second (a pulsing ring).
#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace wm {

class Material;

class CircleMatTween : public Component {
    WM_COMPONENT(CircleMatTween)
public:
    float startNum = 70.0f;
    float endNum = 90.0f;
    // The value written now.
    float count = 0.0f;
    // Counting down when set.
    bool fade = false;
    // The material of the image on this node, taken when it first becomes active.
    std::shared_ptr<Material> mat;
    // "_Origin" as read then; only its third component is animated.
    glm::vec4 vec{0.0f};

    void Start() override;
    void Update(float dt) override;
};

}  // namespace wm
