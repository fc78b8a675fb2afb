// SoundCatalogue: how each sound the SOUND table can name is set up (length, volume, pool, music
// or loop, channels) and the file it ships in. Header only, so the build's sound generator makes
// every file to these lengths and the game registers its templates from the same list.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wm {

struct SoundSpec {
    float seconds = 0.5f;  // clip length; a loop's period
    float volume = 1.0f;   // 0..1, becomes the controller's maxVolum
    int poolNum = 1;
    bool isBGM = false;
    bool isLoop = false;
    bool stereo = false;  // music is mixed in stereo; effects are mono (and may be positional)
    // World units over which a positional play (one given a parent) fades: full up to
    // minDistance, falling linearly to silence at maxDistance. The listener hovers 6 units over
    // the screen's centre, and the screen spans about 12 units across and 25 along the street.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

struct SoundEntry {
    std::string_view name;
    SoundSpec spec;
};

class SoundCatalogue {
public:
    // Every sound file is 16-bit PCM at this rate, the rate the mixer device opens.
    static constexpr int kSampleRate = 48000;
    // Where the files lie under the streaming-assets folder.
    static constexpr std::string_view kFolder = "sound/";
    static constexpr std::string_view kExtension = ".wav";
    // The web build packs the same sounds as Ogg Vorbis instead ("sound/<name>.ogg").
    static constexpr std::string_view kCompressedExtension = ".ogg";

    static std::span<const SoundEntry> Entries() { return kEntries; }
    // The entry of a sound name, or null.
    static const SoundEntry* Find(std::string_view name) {
        for (const SoundEntry& e : kEntries)
            if (e.name == name) return &e;
        return nullptr;
    }
    // "sound/<name>.wav", relative to the streaming-assets folder.
    static std::string FileOf(std::string_view name) {
        return std::string(kFolder).append(name).append(kExtension);
    }
    static std::string CompressedFileOf(std::string_view name) {
        return std::string(kFolder).append(name).append(kCompressedExtension);
    }
    // Sample frames of a clip of this spec.
    static int Frames(const SoundSpec& spec) { return int(double(spec.seconds) * kSampleRate + 0.5); }

private:
    // Music loops under the street; the superstar's tune is a looping effect, so StopSound can fade
    // it out when the show ends, and it is heard from the show's stage, as the car engines are
    // from their cars. Loops last a whole number of bars (120 and 128 beats a minute).
    // Every effect file peaks at the same level, so the volumes here are the mix: frequent sounds
    // (gold, clicks) sit lower. Effects played in quick runs (gold, car engines) are pooled wider.
    static constexpr SoundEntry kEntries[] = {
        {"sfx_click", {0.12f, 0.6f, 1, false, false, false}},
        {"bgm_street", {32.0f, 0.8f, 1, true, true, true}},
        {"sfx_coin", {0.35f, 0.8f, 1, false, false, false}},
        {"sfx_buy", {0.6f, 0.9f, 1, false, false, false}},
        {"sfx_popup", {0.3f, 0.6f, 1, false, false, false}},
        {"sfx_gift_coin", {0.5f, 0.7f, 1, false, false, false}},
        {"sfx_level_up", {1.5f, 1.0f, 1, false, false, false}},
        {"sfx_reward", {1.2f, 1.0f, 1, false, false, false}},
        {"sfx_close", {0.2f, 0.6f, 1, false, false, false}},
        {"sfx_building_level_up", {1.4f, 0.9f, 1, false, false, false}},
        {"sfx_fireworks", {2.0f, 0.8f, 1, false, false, false}},
        {"sfx_gold", {0.4f, 0.45f, 4, false, false, false}},
        {"sfx_thief_caught", {0.8f, 0.9f, 1, false, false, false}},
        {"sfx_garbage", {0.4f, 0.8f, 1, false, false, false}},
        {"bgm_superstar", {30.0f, 0.8f, 1, false, true, true, 12.0f, 45.0f}},
        {"sfx_car_black", {3.0f, 0.8f, 3, false, true, false, 6.5f, 22.0f}},
        {"sfx_car_money", {3.0f, 0.8f, 3, false, true, false, 6.5f, 22.0f}},
        {"sfx_wheel", {3.5f, 0.8f, 1, false, false, false}},
        {"sfx_unlock", {1.0f, 0.9f, 1, false, false, false}},
    };
};

}  // namespace wm
