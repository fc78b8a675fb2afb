// EffectControllerTest: self-removal of one-off effects.
#include "street/EffectControllerTest.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/world/ParticleEmitter.h"

namespace wm {

// Counts destroyTime down each frame and destroys its own node once that drops below zero. Until
// then, if close is set, a second countdown stops the child emitters looping, once.
void EffectControllerTest::Update(float dt) {
    destroyTime -= dt;
    if (destroyTime < 0.0f) {
        if (Scene* scene = node()->scene()) scene->Destroy(node());
        return;
    }
    if (!close) return;
    closeEffect -= dt;
    if (closeEffect >= 0.0f) return;
    std::vector<ParticleEmitter*> emitters;
    node()->GetComponentsInChildren(emitters, true);
    for (auto* e : emitters) e->loop = false;
    close = false;
}

}  // namespace wm
