// SoundTemplates: sound templates made from the catalogue, and their registration.
#include "audio/SoundTemplates.h"

#include <string>

#include "audio/SoundController.h"
#include "audio/SoundMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/resources/Resources.h"

namespace wm {

// Builds template nodes for the named rows of the SOUND table and registers them with Resources,
// where SoundMgr later loads and copies them. Register and RegisterMissing both run RegisterRows,
// which joins the row's name, the catalogue's settings and a clip from the factory and hands them
// to MakeTemplate. Volume and loop flags are only stored here: SoundController::Init applies them
// on each copy, taking its full volume from the source.
std::unique_ptr<Node> SoundTemplates::MakeTemplate(const std::string& name, int id, const Spec& spec,
                                                   std::shared_ptr<const AudioClip> clip) {
    if (!clip) clip = std::make_shared<AudioClip>(name, spec.seconds);
    auto templ = std::make_unique<Node>(name);
    auto* source = templ->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->volume = spec.volume;
    // Only read when the sound is played on a parent, which makes it positional.
    source->minDistance = spec.minDistance;
    source->maxDistance = spec.maxDistance;
    source->rolloffMode = AudioRolloffMode::Linear;
    auto* controller = templ->AddComponent<SoundController>();
    controller->id = id;
    controller->poolNum = spec.poolNum;
    controller->isBGM = spec.isBGM;
    controller->isLoop = spec.isLoop;
    return templ;
}

SoundTemplates::Spec SoundTemplates::SpecFor(std::string_view name) {
    const SoundEntry* e = SoundCatalogue::Find(name);
    return e ? e->spec : Spec{};
}

bool SoundTemplates::Known(std::string_view name) { return SoundCatalogue::Find(name) != nullptr; }

int SoundTemplates::Register(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip) {
    return RegisterRows(table, makeClip, false);
}

int SoundTemplates::RegisterMissing(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip) {
    return RegisterRows(table, makeClip, true);
}

int SoundTemplates::RegisterRows(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip, bool keep) {
    int registered = 0;
    // The id is the row's position, skipped rows included: the paths "a", "" and "c" give ids 0
    // and 2, and the result is 2 when both are registered.
    for (int id = 0; id < table.items_size(); ++id) {
        const std::string& name = table.items(id).path();
        if (name.empty()) {
            Log::Warning("SoundTemplates: SOUND row {} has no Path; no template for it", id);
            continue;
        }
        // SoundMgr::LoadTemplate builds the same path from the same folder constant, so the two
        // must change together.
        std::string path = std::string(SoundMgr::kTemplateFolder) + name;
        // Tested before the clip is made, so a kept template costs no file read.
        if (keep && Resources::Exists(path)) continue;
        if (!Known(name)) Log::Warning("SoundTemplates: sound '{}' (row {}) is not in the catalogue; a plain effect", name, id);
        Spec spec = SpecFor(name);
        // An empty factory gives a null clip, as does one that fails for this sound; MakeTemplate
        // then puts in a clip of spec.seconds.
        std::shared_ptr<const AudioClip> clip = makeClip ? makeClip(name, spec) : nullptr;
        Resources::Register(std::move(path), MakeTemplate(name, id, spec, std::move(clip)));
        ++registered;
    }
    return registered;
}

}  // namespace wm
