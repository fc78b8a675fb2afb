// SoundMgr: plays every sound of the game by SOUND row: pooled effects, the music registry, the
// two saved switches and muting while a video advertisement plays.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SoundController.h"
#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class SoundMgr : public Component, public Singleton<SoundMgr> {
    WM_COMPONENT(SoundMgr)
public:
    // Where sound objects live; this manager's own node when the scene sets none.
    Ref<Node> soundNode;
    // A scene sound that runs only while effects are on.
    Ref<AudioSource> timeLine;
    // Effect players by sound id; a busy list restarts its first player instead of growing.
    std::map<int, std::vector<Ref<SoundController>>> audios;
    // One music player by sound id.
    std::map<int, Ref<SoundController>> bgmList;
    bool switchAudio = true;
    bool switchBGM = true;
    // Saved switches: integers, 1 on, 0 off, 1 when absent.
    static constexpr std::string_view audioKey = "audio_";
    static constexpr std::string_view bgmKey = "bgm_";
    // Resource folder of the sound templates, named by SOUND.Path inside it.
    static constexpr std::string_view kTemplateFolder = "Sound/";
    // Effects pooled as soon as the manager is first active (the car sounds).
    static constexpr int kStartPool[] = {15, 16};

    SoundMgr() = default;
    // A copy starts with no players: those belong to the original.
    SoundMgr(const SoundMgr& other)
        : Component(other),
          soundNode(other.soundNode),
          timeLine(other.timeLine),
          switchAudio(other.switchAudio),
          switchBGM(other.switchBGM) {}
    void OnCloned(const CloneMap& map) override;

    // Stores Instance, registers the templates of SOUND rows that have none yet (SoundTemplates,
    // with the sound files when the audio device makes sound: SoundClips) and reads the two
    // switches; timeLine runs only with effects on.
    void Awake() override;
    // Pools kStartPool.
    void Start() override;
    void OnDestroy() override;

    // Plays sound `id`: a free player of its pool (or the pool's first, restarted, when all are
    // busy), else a new player from its template, which `control` registers. `action` runs once
    // it has finished; `fade` fades it in; `parent` makes it positional, following that node.
    // Null (logged) for an id outside SOUND or a template that does not load.
    SoundController* PlaySound(int id, TweenCallback action = {}, bool fade = false, Node* parent = nullptr,
                               bool control = true);
    // The first effect player of `id`, or null.
    SoundController* GetSound(int id);
    // Stops (or with `fade` silences over tweenTime) every playing or paused effect player of `id`.
    void StopSound(int id, bool fade = false);
    // Pauses every playing effect player of `id`.
    void PauseSound(int id);
    // Stops the music player of `id`, if there is one.
    void StopBGM(int id);
    // Plays `id`, then stops the playing effect players of every id in `others`.
    SoundController* PlaySoundStopOthers(int id, std::span<const int> others);
    // Drops `con` from the players of `id` (and an emptied list) and destroys its object.
    void RemoveSound(int id, SoundController* con);
    // Pools the template of each id.
    void Pool(std::span<const int> arrayId);
    // Creates the template's poolNum players under soundNode; music ones go to the music registry.
    void Pool(const Node& o);
    // Destroys every effect player; music stays.
    void ClearPool();
    // Flip a switch: the players playing now follow at once, the others when they next start.
    void MuteAudio();
    void MuteBGM();
    // Mute and unmute the playing sounds whose switch is on, around a video advertisement.
    void WatchVedioStart();
    void WatchVedioEnd();

    // Players currently registered for `id` (dead ones left out).
    int PoolSize(int id) const;
    // The ids, ascending, of which an effect or music player is playing now: what the game is
    // sounding, for reports and tests.
    std::vector<int> PlayingIds() const;

private:
    std::shared_ptr<const Node> LoadTemplate(int id) const;
    Node* SoundRoot();
    SoundController* Create(const Node& templ);
    // Live players of `id`; forgets destroyed ones (a car can take its player down with it).
    std::vector<Ref<SoundController>>* Players(int id);
    template <class Fn> void ForEachEffect(Fn&& fn);
    template <class Fn> void ForEachMusic(Fn&& fn);
    void Place(SoundController& player, Node* parent);
    void RegisterMusic(int id, SoundController* player);
    static void DestroyPlayer(SoundController* player);
};

}  // namespace wm
