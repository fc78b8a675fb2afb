// MusicDesigns: the two music loops, played onto stereo looping tracks a whole number of bars
// long, so the last bar runs into the first.
#pragma once

#include "SoundTrack.h"
#include "engine/audio/SoundSynth.h"

namespace wm::soundgen {

class MusicDesigns {
public:
    // The street: a cheerful tune in C at 120 beats a minute, 16 bars: marimba melody with a
    // ping-pong echo, electric-piano chords, a round bass, soft drums and a shaker.
    static void Street(SoundSynth& synth, SoundTrack& track);
    // The superstar's show: disco in A minor at 128, 16 bars: four-on-the-floor, octave bass,
    // offbeat chord stabs and a brassy lead hook.
    static void Superstar(SoundSynth& synth, SoundTrack& track);
};

}  // namespace wm::soundgen
