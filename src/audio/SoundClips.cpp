// SoundClips: reading, checking and preparing the sound files.
#include "audio/SoundClips.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>

#include "audio/SoundCatalogue.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/OggFile.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/resources/StreamingAssets.h"

namespace wm {

std::shared_ptr<const AudioClip> SoundClips::Load(std::string_view name) {
    // The WAV file, or where only the compressed one was packed (the web build), that one.
    std::string file = SoundCatalogue::FileOf(name);
    std::error_code ec;
    const bool compressed = !std::filesystem::exists(StreamingAssets::PathOf(file), ec) &&
                            std::filesystem::exists(StreamingAssets::PathOf(SoundCatalogue::CompressedFileOf(name)), ec);
    if (compressed) file = SoundCatalogue::CompressedFileOf(name);
    // StreamingAssets names the file and the reason when it cannot be read.
    std::optional<std::vector<std::uint8_t>> bytes = StreamingAssets::ReadAllBytes(file);
    if (!bytes) return nullptr;
    std::string error;
    std::optional<WavData> wav = compressed ? OggFile::Decode(*bytes, error) : WavFile::Decode(*bytes, error);
    if (!wav) {
        Log::Error("SoundClips: '{}' is not a sound the game can play: {}; sound '{}' stays silent",
                   StreamingAssets::PathOf(file), error, name);
        return nullptr;
    }
    if (wav->frames() == 0) {
        Log::Error("SoundClips: '{}' holds no samples; sound '{}' stays silent", StreamingAssets::PathOf(file), name);
        return nullptr;
    }
    return AudioClip::FromPcm16(std::string(name), wav->channels, wav->frequency, std::move(wav->samples));
}

SoundTemplates::ClipFactory SoundClips::For(AudioDevice* device) {
    if (!device || !device->audible()) return {};
    return [device](std::string_view name, const SoundTemplates::Spec& spec) -> std::shared_ptr<const AudioClip> {
        std::shared_ptr<const AudioClip> clip = Load(name);
        if (!clip) return nullptr;
        // A file from another build would make the window and headless runs disagree on timing.
        if (std::abs(clip->length() - spec.seconds) > 0.01f)
            Log::Warning("SoundClips: sound '{}' lasts {:.3f} s; the catalogue says {:.3f} s", name, clip->length(),
                         spec.seconds);
        device->Prepare(clip);
        return clip;
    };
}

}  // namespace wm
