// The shipped sounds: every SOUND row names a catalogue sound whose file, made by the build, the
// game's loader reads at the catalogue's rate, length and channels; none is silent or beyond full
// scale, effects close to silence and loops meet themselves at the seam without a click.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "audio/SoundCatalogue.h"
#include "audio/SoundClips.h"
#include "config/ProtobufMsg.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundLevels.h"
#include "engine/core/Engine.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"

namespace wm::test {
namespace {

struct SoundFilesTest : ::testing::Test {
    SoundFilesTest() { StreamingAssets::SetFolder(WM_TEST_ASSETS_DIR); }
    ~SoundFilesTest() override { StreamingAssets::SetFolder("assets"); }

    // The SOUND table as the game reads it at start-up.
    const tessaline::SOUND_ARRAY& Table() {
        auto* tables = scene.CreateNode("ProtobufMsg")->AddComponent<ProtobufMsg>();
        EXPECT_GT(tables->sound.items_size(), 16) << "build wm_tables first";
        return tables->sound;
    }

    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("UI"));
};

std::vector<float> Channel(const AudioClip& clip, int c) {
    std::vector<float> out;
    for (std::size_t i = std::size_t(c); i < clip.pcm16().size(); i += std::size_t(clip.channels()))
        out.push_back(float(clip.pcm16()[i]) / 32767.0f);
    return out;
}

// How the loop passes from its last sample to its first, against how the signal moves around the
// seam: a loop cut at a bad place jumps (first difference) or bends (second difference) there far
// more than over the 32 samples on either side.
void ExpectSeamless(const std::vector<float>& s, const std::string& what) {
    const long n = long(s.size()), around = 32;
    ASSERT_GT(n, 4 * around);
    auto at = [&](long i) { return s[std::size_t((i % n + n) % n)]; };
    auto step = [&](long i) { return std::abs(at(i) - at(i - 1)); };
    auto bend = [&](long i) { return std::abs(at(i) - 2.0f * at(i - 1) + at(i - 2)); };
    float steps = 0.0f, bends = 0.0f;
    for (long k = 2; k < 2 + around; ++k) {
        steps += step(k) + step(-k + 1);
        bends += bend(k) + bend(-k + 1);
    }
    steps /= float(2 * around), bends /= float(2 * around);
    EXPECT_LE(step(0), 3.0f * steps) << what << ": the loop jumps at its seam";
    EXPECT_LE(std::max(bend(0), bend(1)), 2.5f * bends) << what << ": the loop bends sharply at its seam";
}

TEST_F(SoundFilesTest, EveryRowsSoundIsAFileOfItsCatalogueShape) {
    const tessaline::SOUND_ARRAY& table = Table();
    LogCapture log;
    for (int id = 0; id < table.items_size(); ++id) {
        const std::string& name = table.items(id).path();
        SCOPED_TRACE(name);
        const SoundEntry* entry = SoundCatalogue::Find(name);
        ASSERT_NE(entry, nullptr) << "row " << id << " names a sound the catalogue does not know";
        std::shared_ptr<const AudioClip> clip = SoundClips::Load(name);
        ASSERT_NE(clip, nullptr) << log.Dump();
        EXPECT_EQ(clip->frequency(), SoundCatalogue::kSampleRate);
        EXPECT_EQ(clip->channels(), entry->spec.stereo ? 2 : 1);
        EXPECT_EQ(clip->samples(), SoundCatalogue::Frames(entry->spec));
        EXPECT_NEAR(clip->length(), entry->spec.seconds, 1e-4f);
        for (int c = 0; c < clip->channels(); ++c) {
            const std::vector<float> s = Channel(*clip, c);
            EXPECT_GT(SoundLevels::ToDecibels(SoundLevels::Rms(s)), -40.0f) << "channel " << c << " is silent";
            // Peak-normalised with headroom, so nothing reaches full scale.
            EXPECT_LT(SoundLevels::Peak(s), 0.75f) << "channel " << c;
            if (entry->spec.isLoop) {
                ExpectSeamless(s, name + " channel " + std::to_string(c));
            } else {
                EXPECT_EQ(s.front(), 0.0f) << "an effect starts from silence";
                EXPECT_EQ(s.back(), 0.0f) << "an effect ends in silence";
            }
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(SoundFilesTest, MusicIsQuieterThanEffects) {
    const tessaline::SOUND_ARRAY& table = Table();
    float loudestMusic = 0.0f, quietestEffect = 1.0f;
    for (const auto& row : table.items()) {
        const SoundEntry* entry = SoundCatalogue::Find(row.path());
        std::shared_ptr<const AudioClip> clip = entry ? SoundClips::Load(row.path()) : nullptr;
        ASSERT_NE(clip, nullptr) << row.path();
        const float peak = SoundLevels::Peak(Channel(*clip, 0));
        if (entry->spec.stereo)
            loudestMusic = std::max(loudestMusic, peak);
        else
            quietestEffect = std::min(quietestEffect, peak);
    }
    EXPECT_LT(loudestMusic, quietestEffect);
    EXPECT_GT(loudestMusic, 0.0f);
}

// A device that makes sound gets the files, prepared ahead of their first play; a silent one
// only lengths. A missing or broken file is one line naming it, and the sound stays silent.
struct AudibleDevice : NullAudioDevice {
    bool audible() const override { return true; }
    void Prepare(const std::shared_ptr<const AudioClip>& clip) override { prepared.push_back(clip->name()); }
    std::vector<std::string> prepared;
};

TEST_F(SoundFilesTest, OnlyADeviceThatMakesSoundGetsTheFiles) {
    NullAudioDevice silent;
    EXPECT_FALSE(SoundClips::For(nullptr));
    EXPECT_FALSE(SoundClips::For(&silent));
    AudibleDevice audible;
    SoundTemplates::ClipFactory load = SoundClips::For(&audible);
    ASSERT_TRUE(load);
    auto clip = load("sfx_coin", SoundTemplates::SpecFor("sfx_coin"));
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->hasSamples());
    EXPECT_EQ(audible.prepared, std::vector<std::string>{"sfx_coin"});
}

TEST_F(SoundFilesTest, AMissingOrBrokenFileIsOneLineAndSilence) {
    TempFolder folder;
    StreamingAssets::SetFolder(folder.path().string());
    std::filesystem::create_directories(folder.path() / "sound");
    std::ofstream(folder.path() / "sound" / "sfx_coin.wav") << "RIFF....WAVEjunk";
    LogCapture log;
    EXPECT_EQ(SoundClips::Load("sfx_click"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, {"sound/sfx_click.wav"}), 1) << log.Dump();
    EXPECT_EQ(SoundClips::Load("sfx_coin"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, {"sound/sfx_coin.wav", "stays silent"}), 1) << log.Dump();
}

}  // namespace
}  // namespace wm::test
