// EngineDesigns: the two cars' engines, seamless mono loops that follow their car on the street.
#pragma once

#include "SoundTrack.h"
#include "engine/audio/SoundSynth.h"

namespace wm::soundgen {

class EngineDesigns {
public:
    // The green money van that brings the takings: a slow, low diesel rumble with a rattle.
    static void MoneyVan(SoundSynth& synth, SoundTrack& track);
    // The black limousine: a higher, smoother purr with a faint turbo whine.
    static void BlackCar(SoundSynth& synth, SoundTrack& track);
};

}  // namespace wm::soundgen
