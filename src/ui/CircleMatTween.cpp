// CircleMatTween: the material pulse.
#include "ui/CircleMatTween.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Material.h"

namespace wm {

namespace {

// Start reads the material's vector once, and Update then walks count up and down between the two
// limits, writing it back with the other components unchanged; without a material, Update does
// nothing.
constexpr const char* kOrigin = "_Origin";
constexpr float kUnitsPerSecond = 50.0f;

}  // namespace

void CircleMatTween::Start() {
    Graphic* image = node()->GetComponent<Graphic>();
    mat = image ? image->material : nullptr;
    if (!mat) Log::Warning("CircleMatTween '{}': no image with a material to pulse", node()->name());
    if (mat) vec = mat->GetVector(kOrigin);
    count = startNum;
}

void CircleMatTween::Update(float dt) {
    if (!mat) return;
    float step = dt * kUnitsPerSecond;
    if (fade) {
        count -= step;
        if (count <= startNum) {
            fade = false;
            return;
        }
    } else {
        count += step;
        // The turning frame writes nothing. From 89.5 a step of 1 gives 90.5, which only flips the
        // direction; the next equal step writes 89.5.
        if (count >= endNum) {
            fade = true;
            return;
        }
    }
    mat->SetVector(kOrigin, glm::vec4(vec.x, vec.y, count, vec.w));
}

}  // namespace wm
