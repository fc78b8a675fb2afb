// SoundDesigns: the name-to-recipe table and the mastering of every file.
#include "SoundDesigns.h"

#include <cstdint>
#include <numeric>

#include "EffectDesigns.h"
#include "EngineDesigns.h"
#include "MusicDesigns.h"
#include "engine/audio/SoundLevels.h"

namespace wm::soundgen {
namespace {

// Looks up the function that plays a named sound and finishes what it plays. Render seeds a synth
// from the name, sizes a track from the spec, runs the design, then removes the offset of a loop
// or fades the end of an effect. Levelling comes last because both of those steps can change the
// peak.
struct Recipe {
    std::string_view name;
    Design design;
};

// Find takes the first exact match, so a name should appear once.
constexpr Recipe kRecipes[] = {
    {"sfx_click", EffectDesigns::Click},
    {"bgm_street", MusicDesigns::Street},
    {"sfx_coin", EffectDesigns::Coin},
    {"sfx_buy", EffectDesigns::Buy},
    {"sfx_popup", EffectDesigns::Popup},
    {"sfx_gift_coin", EffectDesigns::GiftCoin},
    {"sfx_level_up", EffectDesigns::LevelUp},
    {"sfx_reward", EffectDesigns::Reward},
    {"sfx_close", EffectDesigns::Close},
    {"sfx_building_level_up", EffectDesigns::BuildingLevelUp},
    {"sfx_fireworks", EffectDesigns::Fireworks},
    {"sfx_gold", EffectDesigns::Gold},
    {"sfx_thief_caught", EffectDesigns::ThiefCaught},
    {"sfx_garbage", EffectDesigns::Garbage},
    {"bgm_superstar", MusicDesigns::Superstar},
    {"sfx_car_black", EngineDesigns::BlackCar},
    {"sfx_car_money", EngineDesigns::MoneyVan},
    {"sfx_wheel", EffectDesigns::Wheel},
    {"sfx_unlock", EffectDesigns::Unlock},
};

// FNV-1a: each sound draws its own noise, whatever order the sounds are made in.
std::uint64_t SeedOf(std::string_view name) {
    std::uint64_t h = 1469598103934665603ULL;
    // The cast keeps a negative char from spreading its sign over the upper bits; the product
    // wraps at 64 bits, as the hash expects.
    for (char c : name) h = (h ^ std::uint8_t(c)) * 1099511628211ULL;
    return h;
}

// An offset on a loop is inaudible but halves the headroom; on an effect it would click.
void RemoveOffset(SoundTrack& track) {
    auto& s = track.samples();
    for (int c = 0; c < track.channels(); ++c) {
        double sum = 0.0;
        // Samples are interleaved, so starting at c and stepping by the channel count visits one
        // side only, and each side loses its own mean.
        for (std::size_t i = std::size_t(c); i < s.size(); i += std::size_t(track.channels())) sum += s[i];
        const auto mean = float(sum / double(track.frames()));
        for (std::size_t i = std::size_t(c); i < s.size(); i += std::size_t(track.channels())) s[i] -= mean;
    }
}

void CloseTail(SoundTrack& track) {
    // A track shorter than the tail is faded over its whole length.
    const int tail = std::min(track.frames(), int(SoundDesigns::kEffectTail * float(track.sampleRate())));
    track.Shape([&](double t) {
        // Time left until the last frame rather than until the end of the track, so the last frame
        // itself is scaled to 0.
        const double left = track.seconds() - t - 1.0 / track.sampleRate();
        // With a tail of 480 frames, a frame 240 before the last is scaled by 240 / 480 = 0.5. The
        // max keeps rounding from giving a small negative gain.
        return left * track.sampleRate() >= tail ? 1.0f : float(std::max(0.0, left) * track.sampleRate() / tail);
    });
}

}  // namespace

Design SoundDesigns::Find(std::string_view name) {
    for (const Recipe& r : kRecipes)
        if (r.name == name) return r.design;
    return nullptr;
}

std::optional<SoundTrack> SoundDesigns::Render(std::string_view name, const SoundSpec& spec) {
    Design design = Find(name);
    if (!design) return std::nullopt;
    SoundSynth synth(SoundCatalogue::kSampleRate, SeedOf(name));
    SoundTrack track(spec.stereo ? 2 : 1, SoundCatalogue::Frames(spec), SoundCatalogue::kSampleRate, spec.isLoop);
    design(synth, track);
    if (track.loop()) RemoveOffset(track);
    else CloseTail(track);
    // The level is chosen by stereo, not by loop, so a mono loop gets the effect peak.
    SoundLevels::NormalizePeak(track.samples(), spec.stereo ? kMusicPeakDb : kEffectPeakDb);
    return track;
}

}  // namespace wm::soundgen
