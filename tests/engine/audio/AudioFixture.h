// Test fixture: an engine with an audio system on the null device, and a scene to put sources in.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"

namespace wm::test {

// Wires an engine, a null audio device and one active scene together, so a test only adds sources
// and steps frames. Members are destroyed in reverse order, so the audio system goes before the
// engine.
struct AudioFixture : ::testing::Test {
    Engine engine;
    // Borrowed, as ownership moves into the system. It must stay declared before audio, whose
    // initializer sets it through MakeSystem; declared later, its own nullptr would overwrite
    // that.
    NullAudioDevice* device = nullptr;
    std::unique_ptr<AudioSystem> audio = MakeSystem(8);
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));

    std::unique_ptr<AudioSystem> MakeSystem(int voices) {
        auto owned = std::make_unique<NullAudioDevice>(voices);
        // Taken before the move, which leaves owned empty.
        device = owned.get();
        return std::make_unique<AudioSystem>(engine, std::move(owned));
    }
    static std::shared_ptr<const AudioClip> Clip(float seconds, const char* name = "clip") {
        return std::make_shared<AudioClip>(name, seconds);
    }
    AudioSource* Source(std::shared_ptr<const AudioClip> clip, const char* name = "sound") {
        auto* source = scene.CreateNode(name)->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }
};

}  // namespace wm::test
