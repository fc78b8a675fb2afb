// EffectDesigns: the game's short sounds: taps, coins, rewards, fanfares, street events and the
// lucky wheel. Each plays onto a mono track as long as its catalogue entry.
#pragma once

#include "SoundTrack.h"
#include "engine/audio/SoundSynth.h"

namespace wm::soundgen {

class EffectDesigns {
public:
    static void Click(SoundSynth& synth, SoundTrack& track);            // a short soft tick
    static void Close(SoundSynth& synth, SoundTrack& track);            // two soft notes falling
    static void Coin(SoundSynth& synth, SoundTrack& track);             // a bright two-note chime
    static void Gold(SoundSynth& synth, SoundTrack& track);             // a light metal clink, heard often
    static void Buy(SoundSynth& synth, SoundTrack& track);              // the till: a thunk and a ringing chord
    static void Popup(SoundSynth& synth, SoundTrack& track);            // a rising whoosh with a pop
    static void GiftCoin(SoundSynth& synth, SoundTrack& track);         // a cascade of coins
    static void LevelUp(SoundSynth& synth, SoundTrack& track);          // a rising brass fanfare
    static void Reward(SoundSynth& synth, SoundTrack& track);           // a bell arpeggio with glitter
    static void BuildingLevelUp(SoundSynth& synth, SoundTrack& track);  // hammer knocks, then a chime
    static void Fireworks(SoundSynth& synth, SoundTrack& track);        // whistle, bangs, crackle
    static void ThiefCaught(SoundSynth& synth, SoundTrack& track);      // a cartoon bonk, then ta-da
    static void Garbage(SoundSynth& synth, SoundTrack& track);          // a rustle and a bloop
    static void Wheel(SoundSynth& synth, SoundTrack& track);            // pegs ticking as the wheel slows
    static void Unlock(SoundSynth& synth, SoundTrack& track);           // a lock's click, then sparkle
};

}  // namespace wm::soundgen
