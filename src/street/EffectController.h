// EffectController: one pooled effect instance (or its template): its pool key and lifetime.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class EffectController : public Component {
    WM_COMPONENT(EffectController)
public:
    int effectId = 0;    // the pool key
    int poolNumber = 1;  // instances to prepare
    float time = 0.0f;   // seconds left
    float timeMax = 6.0f;  // lifetime, seconds
    bool isPlaying = false;

    // Shows it and runs it for timeMax seconds.
    void Play();
    // Resets the clock without running it.
    void RePlay();

    void Update(float dt) override;
};

}  // namespace wm
