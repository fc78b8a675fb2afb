// Test fixture for the sound manager: the game fixture plus sound on the null device, a small
// SOUND table whose templates are registered under "Sound/", and a SoundMgr with its nodes.
#pragma once

#include <memory>
#include <string>

#include "audio/SoundMgr.h"
#include "audio/SoundTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/resources/Resources.h"
#include "fixtures/GameFixture.h"

namespace wm::test {

// Sound ids of the fixture table, named after what the game uses them for.
enum FixtureSound : int {
    kClick = 0,
    kMusic = 1,      // music, loops, 10 s
    kCoin = 2,       // plain effect, 0.5 s
    kGold = 11,      // pooled three wide, 0.4 s
    kStar = 14,      // the superstar's tune: a looping effect, 5 s
    kCarBlack = 15,  // car engines, looping, pooled two wide when the manager starts
    kCarMoney = 16,
    kRowCount = 18,
    kNoTemplate = 17,  // a row no fixture template exists for
};

struct SoundFixture : GameFixture {
    NullAudioDevice* device = nullptr;
    std::unique_ptr<AudioSystem> audio = MakeAudio();
    SoundMgr* mgr = nullptr;
    Node* sounds = nullptr;
    AudioSource* timeLine = nullptr;

    SoundFixture() {
        Resources::Clear();
        Resources::ResetMisses();
        for (int id = 0; id < kRowCount; ++id) {
            std::string name = "t_" + std::to_string(id);
            tables.sound.add_items()->set_path(name);
            if (id != kNoTemplate)
                Resources::Register(std::string(SoundMgr::kTemplateFolder) + name,
                                    SoundTemplates::MakeTemplate(name, id, SpecOf(id)));
        }
    }
    ~SoundFixture() override {
        mgr = nullptr;
        scene.Unload();
        Resources::Clear();
    }

    static SoundTemplates::Spec SpecOf(int id) {
        switch (id) {
            case kMusic: return {10.0f, 0.6f, 1, true, false};
            case kGold: return {0.4f, 0.7f, 3, false, false};
            case kStar: return {5.0f, 0.8f, 1, false, true};
            case kCarBlack:
            case kCarMoney: return {2.0f, 0.8f, 2, false, true};
            default: return {0.5f, 0.9f, 1, false, false};
        }
    }

    // The manager as the main scene holds it: sound objects under "Sounds", a time-line sound.
    SoundMgr& CreateManager() {
        Node* holder = scene.CreateNode("SoundMgr");
        holder->SetActive(false);
        sounds = holder->AddChild("Sounds");
        Node* line = scene.CreateNode("TimeLine");
        timeLine = line->AddComponent<AudioSource>();
        timeLine->SetClip(std::make_shared<AudioClip>("timeline", 30.0f));
        timeLine->loop = true;
        mgr = holder->AddComponent<SoundMgr>();
        mgr->soundNode = sounds;
        mgr->timeLine = timeLine;
        holder->SetActive(true);
        return *mgr;
    }

    // What the device was last told for this player: its gain is 0 when muted. Null when silent.
    const VoiceSettings* Voice(const SoundController* player) const {
        return player && player->audio ? device->settings(player->audio->voice()) : nullptr;
    }
    static float Time(const SoundController* player) { return player->audio->time(); }

private:
    std::unique_ptr<AudioSystem> MakeAudio() {
        auto owned = std::make_unique<NullAudioDevice>(32);
        device = owned.get();
        return std::make_unique<AudioSystem>(engine, std::move(owned));
    }
};

}  // namespace wm::test
