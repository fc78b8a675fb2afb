// SoundTemplates: registers the sound template of every SOUND row with Resources, under
// "Sound/<Path>": a node with an AudioSource holding the clip and a SoundController set up for it.
// SoundMgr's creation step fills in, with RegisterMissing, every template nothing has registered
// before it, its clips read from the sound files when the device makes sound (SoundClips). The
// settings of each sound come from SoundCatalogue.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "audio/SoundCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "proto/sound.pb.h"

namespace wm {

class SoundTemplates {
public:
    // How a template is set up; the catalogue gives one per sound name.
    using Spec = SoundSpec;
    // Makes the clip of a sound. The default gives a clip known only by its length, which is all
    // the null device needs; a synthesizer can hand in real samples instead.
    using ClipFactory = std::function<std::shared_ptr<const AudioClip>(std::string_view name, const Spec& spec)>;

    // The settings of a sound name; an unknown name gets a short plain effect (and a warning
    // from Register).
    static Spec SpecFor(std::string_view name);
    static bool Known(std::string_view name);

    // One template: a node named `name` with an AudioSource playing `clip` at spec.volume (and,
    // when played positionally, fading linearly from spec.minDistance to spec.maxDistance) and a
    // SoundController for sound `id`. A null clip is a length-only clip of spec.seconds.
    static std::unique_ptr<Node> MakeTemplate(const std::string& name, int id, const Spec& spec,
                                              std::shared_ptr<const AudioClip> clip = {});

    // Registers (or replaces) one template per row, the row's position as its id. Rows with an
    // empty Path are skipped with a warning. Returns how many were registered.
    static int Register(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip = {});
    // The same for the rows whose template is not registered yet; the others are kept.
    static int RegisterMissing(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip = {});

private:
    static int RegisterRows(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip, bool keep);
};

}  // namespace wm
