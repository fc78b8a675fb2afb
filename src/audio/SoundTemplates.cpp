// SoundTemplates: the catalogue of sound templates and their registration.
#include "audio/SoundTemplates.h"

#include <string>

#include "audio/SoundController.h"
#include "audio/SoundMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/resources/Resources.h"

namespace wm {
namespace {

struct Entry {
    std::string_view name;
    SoundTemplates::Spec spec;
};

// Music loops under the street; the superstar's tune is a looping effect, so StopSound can fade
// it out when the show ends. Effects played in quick runs (gold, car engines) are pooled wider.
constexpr Entry kCatalogue[] = {
    {"sfx_click", {0.12f, 0.9f, 1, false, false}},
    {"bgm_street", {48.0f, 0.6f, 1, true, true}},
    {"sfx_coin", {0.35f, 0.8f, 1, false, false}},
    {"sfx_buy", {0.6f, 0.9f, 1, false, false}},
    {"sfx_popup", {0.3f, 0.8f, 1, false, false}},
    {"sfx_gift_coin", {0.5f, 0.9f, 1, false, false}},
    {"sfx_level_up", {1.5f, 1.0f, 1, false, false}},
    {"sfx_reward", {1.2f, 1.0f, 1, false, false}},
    {"sfx_close", {0.2f, 0.8f, 1, false, false}},
    {"sfx_building_level_up", {1.4f, 1.0f, 1, false, false}},
    {"sfx_fireworks", {2.0f, 0.9f, 1, false, false}},
    {"sfx_gold", {0.4f, 0.7f, 4, false, false}},
    {"sfx_thief_caught", {0.8f, 1.0f, 1, false, false}},
    {"sfx_garbage", {0.4f, 0.8f, 1, false, false}},
    {"bgm_superstar", {20.0f, 0.8f, 1, false, true}},
    {"sfx_car_black", {3.0f, 0.8f, 3, false, true}},
    {"sfx_car_money", {3.0f, 0.8f, 3, false, true}},
    {"sfx_wheel", {3.5f, 0.9f, 1, false, false}},
    {"sfx_unlock", {1.0f, 1.0f, 1, false, false}},
};

const Entry* Find(std::string_view name) {
    for (const Entry& e : kCatalogue)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

std::unique_ptr<Node> SoundTemplates::MakeTemplate(const std::string& name, int id, const Spec& spec,
                                                   std::shared_ptr<const AudioClip> clip) {
    if (!clip) clip = std::make_shared<AudioClip>(name, spec.seconds);
    auto templ = std::make_unique<Node>(name);
    auto* source = templ->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->volume = spec.volume;
    auto* controller = templ->AddComponent<SoundController>();
    controller->id = id;
    controller->poolNum = spec.poolNum;
    controller->isBGM = spec.isBGM;
    controller->isLoop = spec.isLoop;
    return templ;
}

SoundTemplates::Spec SoundTemplates::SpecFor(std::string_view name) {
    const Entry* e = Find(name);
    return e ? e->spec : Spec{};
}

bool SoundTemplates::Known(std::string_view name) { return Find(name) != nullptr; }

int SoundTemplates::Register(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip) {
    return RegisterRows(table, makeClip, false);
}

int SoundTemplates::RegisterMissing(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip) {
    return RegisterRows(table, makeClip, true);
}

int SoundTemplates::RegisterRows(const tessaline::SOUND_ARRAY& table, const ClipFactory& makeClip, bool keep) {
    int registered = 0;
    for (int id = 0; id < table.items_size(); ++id) {
        const std::string& name = table.items(id).path();
        if (name.empty()) {
            Log::Warning("SoundTemplates: SOUND row {} has no Path; no template for it", id);
            continue;
        }
        std::string path = std::string(SoundMgr::kTemplateFolder) + name;
        if (keep && Resources::Exists(path)) continue;
        if (!Known(name)) Log::Warning("SoundTemplates: sound '{}' (row {}) is not in the catalogue; a plain effect", name, id);
        Spec spec = SpecFor(name);
        std::shared_ptr<const AudioClip> clip = makeClip ? makeClip(name, spec) : nullptr;
        Resources::Register(std::move(path), MakeTemplate(name, id, spec, std::move(clip)));
        ++registered;
    }
    return registered;
}

}  // namespace wm
