// SoundClips: the game's sound files ("sound/<name>.wav" in the streaming-assets folder, made at
// build time by soundgen) read into clips at start-up, for a device that makes sound.
#pragma once

#include <memory>
#include <string_view>

#include "audio/SoundTemplates.h"
#include "engine/audio/AudioClip.h"

namespace wm {

class AudioDevice;

class SoundClips {
public:
    // The clip of sound `name`, read at once (start-up: it blocks). Null, with one logged line
    // naming the file and what is wrong with it, when the file is missing or not 16-bit PCM
    // WAVE; the template then keeps a silent clip of its catalogue length.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);

    // The clip factory SoundMgr registers its templates with: the files when `device` makes
    // sound, none on a silent device (null or absent), which needs only the lengths the catalogue
    // gives: the files hold about 14 MB of samples a headless run would never play.
    static SoundTemplates::ClipFactory For(AudioDevice* device);
};

}  // namespace wm
