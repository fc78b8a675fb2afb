// AudioEffect: the countdown of an effect's sound cue.
#include "audio/AudioEffect.h"

namespace wm {

void AudioEffect::Update(float dt) { delayTime -= dt; }

}  // namespace wm
