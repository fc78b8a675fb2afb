// SoundMgr: sound ids to players, pools, the music registry and the two switches.
#include "audio/SoundMgr.h"

#include <algorithm>
#include <string>

#include "audio/SoundClips.h"
#include "audio/SoundTemplates.h"
#include "config/ProtobufMsg.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"

namespace wm {

void SoundMgr::OnCloned(const CloneMap& map) {
    map.Remap(soundNode);
    map.Remap(timeLine);
}

// The sound templates are registered here because Start fills its pools through LoadTemplate,
// which has to find them. Without the config tables nothing is registered and only the switches
// are set up.
void SoundMgr::Awake() {
    RegisterInstance(this);
    // Every row's template resolves from here on, headless too; a device that makes sound gets
    // the sound files, a silent one clips of the right lengths.
    if (ProtobufMsg::Instance) {
        AudioSystem* audio = AudioSystem::Current();
        SoundTemplates::RegisterMissing(ProtobufMsg::Instance->sound, SoundClips::For(audio ? &audio->device() : nullptr));
    }
    if (!soundNode) soundNode = node();
    // A missing preference reads as 1, so both sounds and music are on until a switch stores a 0.
    switchAudio = PlayerPrefs::GetInt(audioKey, 1) != 0;
    switchBGM = PlayerPrefs::GetInt(bgmKey, 1) != 0;
    if (timeLine) timeLine->SetEnabled(switchAudio);
}

void SoundMgr::Start() { Pool(kStartPool); }

void SoundMgr::OnDestroy() { UnregisterInstance(this); }

// --- players

std::shared_ptr<const Node> SoundMgr::LoadTemplate(int id) const {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    // Missing tables count as 0 rows, so the range check refuses every id and the tables are not
    // dereferenced below. With 3 rows, ids 0 to 2 pass.
    int rows = tables ? tables->sound.items_size() : 0;
    if (id < 0 || id >= rows) {
        Log::Error("SoundMgr: sound {} is not a row of the SOUND table ({} rows); nothing played", id, rows);
        return nullptr;
    }
    // Resources logs the miss itself, with the path.
    return Resources::Load<Node>(std::string(kTemplateFolder) + tables->sound.items(id).path());
}

Node* SoundMgr::SoundRoot() { return soundNode ? soundNode.Get() : node(); }

// Makes one player under the sound root, or returns null after a logged error. It enters the
// player in no registry: PlaySound and Pool do that, since they know whether it is music, an
// effect or left to the caller.
SoundController* SoundMgr::Create(const Node& templ) {
    Node* root = SoundRoot();
    Node* copy = root->scene() ? root->scene()->Instantiate(templ, root) : nullptr;
    if (!copy) {
        Log::Error("SoundMgr: cannot create '{}': the sound node '{}' is not in a scene", templ.name(), root->name());
        return nullptr;
    }
    copy->SetPosition(glm::vec3(0.0f));
    auto* player = copy->GetComponent<SoundController>();
    if (!player) {
        Log::Error("SoundMgr: sound template '{}' has no SoundController; expected one on its top node", templ.name());
        // The copy is already in the scene, so it has to be destroyed or it would stay under the
        // sound root unused.
        Engine::Get().Destroy(copy);
        return nullptr;
    }
    // Init has to run before Place, which reads the home blend that the first Init takes from the
    // audio source.
    player->Init();
    return player;
}

// Drops players that have gone since the last look and erases an id left without any. A non-null
// result therefore holds at least one live player, and callers use front() and dereference entries
// unchecked. It looks at effects only; music is kept in bgmList.
std::vector<Ref<SoundController>>* SoundMgr::Players(int id) {
    auto it = audios.find(id);
    if (it == audios.end()) return nullptr;
    std::erase_if(it->second, [](const Ref<SoundController>& p) { return !p; });
    if (!it->second.empty()) return &it->second;
    audios.erase(it);
    return nullptr;
}

template <class Fn> void SoundMgr::ForEachEffect(Fn&& fn) {
    for (auto& [id, list] : audios)
        for (auto& player : list)
            if (player) fn(*player);
}

template <class Fn> void SoundMgr::ForEachMusic(Fn&& fn) {
    for (auto& [id, player] : bgmList)
        if (player) fn(*player);
}

// Runs before each play, because a reused player may still sit on the parent of its previous one.
// Without a parent it goes back to the sound root and to its template's blend.
void SoundMgr::Place(SoundController& player, Node* parent) {
    Node* target = parent ? parent : SoundRoot();
    player.node()->SetParent(target, true);
    if (parent) {
        // Positional sounds sit on their source, so a car's engine moves with the car.
        player.node()->SetLocalPosition(glm::vec3(0.0f));
        if (player.audio) player.audio->spatialBlend = 1.0f;
    } else if (player.audio) {
        player.audio->spatialBlend = player.homeBlend();
    }
}

// Keeps one player per music id. Registering the player that already holds the slot changes
// nothing.
void SoundMgr::RegisterMusic(int id, SoundController* player) {
    Ref<SoundController>& slot = bgmList[id];
    // The player it replaces could no longer be stopped or muted; it goes.
    if (slot && slot.Get() != player) DestroyPlayer(slot.Get());
    slot = player;
}

void SoundMgr::DestroyPlayer(SoundController* player) {
    if (!player) return;
    // A removed sound never reports itself finished: its watchers go with it.
    TweenManager::Get().CancelInvoke(player);
    player->Stop();
    Engine::Get().Destroy(player->node());
}

// A registered effect is reused: the first player not playing, or the front one restarted when all
// are busy. With three players sounding, a fourth play cuts off the first. Music is never found
// this way, so each play creates a player, and RegisterMusic then removes the old one.
SoundController* SoundMgr::PlaySound(int id, TweenCallback action, bool fade, Node* parent, bool control) {
    if (auto* list = Players(id)) {
        auto free = std::find_if(list->begin(), list->end(), [](auto& p) { return !p->IsPlaying(); });
        SoundController* player = (free != list->end() ? *free : list->front()).Get();
        Place(*player, parent);
        player->Play(std::move(action), fade);
        return player;
    }
    std::shared_ptr<const Node> templ = LoadTemplate(id);
    SoundController* player = templ ? Create(*templ) : nullptr;
    if (!player) return nullptr;
    Place(*player, parent);
    // Without `control` the new player enters no registry, so stopping by id, the switches and
    // PlayingIds do not reach it; only the returned pointer does. The flag matters only when no
    // registered player was found above.
    if (control) {
        if (player->isBGM)
            RegisterMusic(id, player);
        else
            audios[id] = {Ref<SoundController>(player)};
    }
    player->Play(std::move(action), fade);
    return player;
}

SoundController* SoundMgr::GetSound(int id) {
    auto* list = Players(id);
    return list ? list->front().Get() : nullptr;
}

void SoundMgr::StopSound(int id, bool fade) {
    // Paused players are included, as checking IsPlaying alone could leave one waiting to resume.
    if (auto* list = Players(id))
        for (auto& player : *list)
            if (player->IsPlaying() || player->IsPause) player->Stop(fade);
}

void SoundMgr::PauseSound(int id) {
    if (auto* list = Players(id))
        for (auto& player : *list)
            if (player->IsPlaying()) player->Pause();
}

void SoundMgr::StopBGM(int id) {
    auto it = bgmList.find(id);
    // Stops without a fade and leaves the player in its slot.
    if (it != bgmList.end() && it->second) it->second->Stop();
}

SoundController* SoundMgr::PlaySoundStopOthers(int id, std::span<const int> others) {
    SoundController* played = PlaySound(id);
    for (int other : others)
        if (auto* list = Players(other))
            for (auto& player : *list)
                if (player->IsPlaying()) player->Stop();
    return played;
}

// Takes the player out of its list before destroying it, so no later play can pick it. Other
// players of the id stay, and a player that was never registered is destroyed too.
void SoundMgr::RemoveSound(int id, SoundController* con) {
    if (auto it = audios.find(id); it != audios.end()) {
        std::erase_if(it->second, [con](const Ref<SoundController>& p) { return !p || p.Get() == con; });
        if (it->second.empty()) audios.erase(it);
    }
    DestroyPlayer(con);
}

// --- pools

void SoundMgr::Pool(std::span<const int> arrayId) {
    for (int id : arrayId)
        if (std::shared_ptr<const Node> templ = LoadTemplate(id)) Pool(*templ);
}

// Adds to what the id already has: pooling a template with poolNum 4 twice gives 8 effect players.
// The list is keyed by the template's own id, which must equal its table row for PlaySound to find
// the pool.
void SoundMgr::Pool(const Node& o) {
    const auto* t = o.GetComponent<SoundController>();
    if (!t) {
        Log::Error("SoundMgr: cannot pool '{}': it has no SoundController", o.name());
        return;
    }
    for (int i = 0; i < t->poolNum; ++i) {
        SoundController* copy = Create(o);
        if (!copy) return;
        copy->id = t->id;
        copy->isLoop = t->isLoop;
        // Music has one slot per id, so with a poolNum of 3 each copy replaces the one before and
        // only the third remains.
        if (copy->isBGM)
            RegisterMusic(t->id, copy);
        else
            audios[t->id].emplace_back(copy);
    }
}

void SoundMgr::ClearPool() {
    ForEachEffect([](SoundController& player) { DestroyPlayer(&player); });
    // Forgetting the players at once makes the next play create a new one instead of reusing one
    // marked for destruction. Music is not touched.
    audios.clear();
}

// Counts live effect players without pruning, since it is const; a music id gives 0.
int SoundMgr::PoolSize(int id) const {
    auto it = audios.find(id);
    if (it == audios.end()) return 0;
    return int(std::count_if(it->second.begin(), it->second.end(), [](auto& p) { return bool(p); }));
}

std::vector<int> SoundMgr::PlayingIds() const {
    std::vector<int> ids;
    for (const auto& [id, list] : audios)
        if (std::any_of(list.begin(), list.end(), [](const auto& p) { return p && p->IsPlaying(); })) ids.push_back(id);
    for (const auto& [id, player] : bgmList)
        if (player && player->IsPlaying()) ids.push_back(id);
    // Sorting brings equal ids together, which unique needs. Effects 7 and 2 with music 1 come out
    // as 1, 2, 7.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// --- switches

void SoundMgr::MuteAudio() {
    // switchAudio still holds the old value here, and that is the mute to apply: turning sounds
    // off starts from true, so playing effects get SetMute(true) and the timeline is disabled. The
    // flip has to come after both.
    ForEachEffect([this](SoundController& player) {
        if (player.IsPlaying()) player.SetMute(switchAudio);
    });
    if (timeLine) timeLine->SetEnabled(!switchAudio);
    switchAudio = !switchAudio;
    PlayerPrefs::SetInt(audioKey, switchAudio ? 1 : 0);
}

void SoundMgr::MuteBGM() {
    ForEachMusic([this](SoundController& player) {
        if (player.IsPlaying()) player.SetMute(switchBGM);
    });
    switchBGM = !switchBGM;
    PlayerPrefs::SetInt(bgmKey, switchBGM ? 1 : 0);
}

// Silences what is playing without changing or storing the switches. A kind whose switch is off is
// skipped here and in WatchVedioEnd, so ending the video does not unmute what the player turned
// off. The pair relies on the switches staying the same in between.
void SoundMgr::WatchVedioStart() {
    auto mute = [](SoundController& player) {
        if (player.IsPlaying()) player.SetMute(true);
    };
    if (switchBGM) ForEachMusic(mute);
    if (switchAudio) ForEachEffect(mute);
}

void SoundMgr::WatchVedioEnd() {
    auto unmute = [](SoundController& player) {
        if (player.IsPlaying()) player.SetMute(false);
    };
    if (switchBGM) ForEachMusic(unmute);
    if (switchAudio) ForEachEffect(unmute);
}

}  // namespace wm
