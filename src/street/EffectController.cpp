// EffectController: plays a pooled effect for its lifetime, then hides it for reuse.
#include "street/EffectController.h"

#include "engine/core/Node.h"
#include "engine/world/ParticleEmitter.h"

namespace wm {

void EffectController::Play() {
    time = timeMax;
    isPlaying = true;
    node()->SetActive(true);
    // Restart the particles, so a reused instance bursts again where it now stands.
    if (auto* emitter = node()->GetComponentInChildren<ParticleEmitter>()) emitter->Play();
}

void EffectController::RePlay() {
    time = timeMax;
    isPlaying = false;
}

void EffectController::Update(float dt) {
    if (!isPlaying) return;
    time -= dt;
    if (time > 0.0f) return;
    isPlaying = false;
    node()->SetActive(false);
}

}  // namespace wm
