// AudioEffect: a sound cue on an effect object; it keeps the time left before its cue.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class AudioEffect : public Component {
    WM_COMPONENT(AudioEffect)
public:
    // Seconds left before the cue; counted down by the frame time (and on below 0).
    float delayTime = 0.0f;
    // Row of the SOUND table the cue names; set in the scene.
    int soundId = 0;

    AudioEffect() = default;
    AudioEffect(const AudioEffect& other) = default;

    // Only counts down: no sound is tied to the cue yet, so it plays nothing.
    void Update(float dt) override;
};

}  // namespace wm
