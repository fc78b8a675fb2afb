// SoundDesigns: which recipe makes each sound of the catalogue, and the mastering every file
// gets: the catalogue's length and channels, loops continuous over their seam, effects closing
// to silence, effects peaking at kEffectPeakDb and music (the stereo loops) at kMusicPeakDb.
#pragma once

#include <optional>
#include <string_view>

#include "SoundTrack.h"
#include "audio/SoundCatalogue.h"
#include "engine/audio/SoundSynth.h"

namespace wm::soundgen {

// Plays a sound onto a track already sized for it; the synth is seeded by the sound's name.
using Design = void (*)(SoundSynth& synth, SoundTrack& track);

class SoundDesigns {
public:
    static constexpr float kEffectPeakDb = -3.0f;
    static constexpr float kMusicPeakDb = -6.0f;
    // Seconds over which an effect's end is closed to silence.
    static constexpr float kEffectTail = 0.01f;

    // The recipe of a sound name; null for a name without one.
    static Design Find(std::string_view name);
    // The finished sound, or nothing for a name without a recipe. The same name and spec give
    // the same samples on every run.
    static std::optional<SoundTrack> Render(std::string_view name, const SoundSpec& spec);
};

}  // namespace wm::soundgen
