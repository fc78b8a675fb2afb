// OggFile: Ogg Vorbis files, the form the web build packs the game's sounds in (a tenth of their
// WAV size to download), decoded at start-up into the same 16-bit PCM as a WAV file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/WavFile.h"

namespace wm {

class OggFile {
public:
    // Mono or stereo Vorbis; anything else (not Vorbis, damaged, more channels) gives nothing and
    // says why in `error`.
    static std::optional<WavData> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace wm
