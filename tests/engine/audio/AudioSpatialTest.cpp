// Positional sound: distance gain, pan and stereo balance as pure functions, then through the system.
#include <cmath>

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioSpatial.h"

namespace wm::test {
namespace {

constexpr auto Log = AudioRolloffMode::Logarithmic;
constexpr auto Lin = AudioRolloffMode::Linear;

TEST(AudioSpatialTest, DistanceGainFollowsItsRolloff) {
    struct Case {
        float distance, minDistance, maxDistance;
        AudioRolloffMode mode;
        float gain;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 500.0f, Log, 1.0f},         // at the listener
        {1.0f, 1.0f, 500.0f, Log, 1.0f},         // up to minDistance
        {4.0f, 1.0f, 500.0f, Log, 0.25f},        // min / distance
        {10.0f, 2.0f, 500.0f, Log, 0.2f},        // min / distance
        {1000.0f, 1.0f, 500.0f, Log, 0.002f},    // stops falling at maxDistance
        {0.5f, 1.0f, 11.0f, Lin, 1.0f},          // within minDistance
        {6.0f, 1.0f, 11.0f, Lin, 0.5f},          // half way
        {11.0f, 1.0f, 11.0f, Lin, 0.0f},         // silent at maxDistance
        {50.0f, 1.0f, 11.0f, Lin, 0.0f},         // and beyond
        {3.0f, 2.0f, 1.0f, Lin, 0.0f},           // max below min counts as min
        {3.0f, 0.0f, 10.0f, Log, 1e-4f / 3.0f},  // min 0 counts as the nearest distance
        {NAN, 1.0f, 10.0f, Lin, 1.0f},           // no distance: full
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.distance << " min " << c.minDistance << " max " << c.maxDistance
                                        << (c.mode == Log ? " log" : " linear"));
        EXPECT_NEAR(AudioSpatial::DistanceGain(c.distance, c.minDistance, c.maxDistance, c.mode), c.gain, 1e-6);
    }
}

TEST(AudioSpatialTest, PanIsTheShareTowardsTheListenersRight) {
    struct Case {
        glm::vec3 listener, right, source;
        float pan;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, 1.0f},
        {{0, 0, 0}, {1, 0, 0}, {-5, 0, 0}, -1.0f},
        {{0, 0, 0}, {1, 0, 0}, {0, 0, 7}, 0.0f},   // ahead
        {{0, 0, 0}, {1, 0, 0}, {0, 0, -7}, 0.0f},  // behind
        {{0, 0, 0}, {1, 0, 0}, {3, 0, 3}, std::sqrt(0.5f)},
        {{2, 0, 2}, {1, 0, 0}, {2, 0, 2}, 0.0f},    // at the listener
        {{0, 0, 0}, {0, 0, -2}, {0, 0, -1}, 1.0f},  // a turned listener; its right need not be unit
    };
    for (auto& c : cases) EXPECT_NEAR(AudioSpatial::Pan({c.listener, c.right}, c.source), c.pan, 1e-6);
}

TEST(AudioSpatialTest, BlendMixesPlainAndPositionalAndStereoKeepsTheCentreLoud) {
    ListenerPose ears{{0, 0, 0}, {1, 0, 0}};
    struct Case {
        float blend;
        SpatialMix mix;
    };
    const Case cases[] = {
        {0.0f, {1.0f, 0.0f}},    // plain
        {0.5f, {0.625f, 0.5f}},  // half way between plain and positional
        {1.0f, {0.25f, 1.0f}},   // positional: 1 / 4 at 4 units, full right
        {2.0f, {0.25f, 1.0f}},   // clamped to 1
    };
    for (auto& c : cases) {
        SpatialMix got = AudioSpatial::Mix(ears, {4, 0, 0}, c.blend, 1.0f, 500.0f, Log);
        EXPECT_NEAR(got.gain, c.mix.gain, 1e-6) << "blend " << c.blend;
        EXPECT_NEAR(got.pan, c.mix.pan, 1e-6) << "blend " << c.blend;
    }
    struct Balance {
        float pan, left, right;
    };
    const Balance balances[] = {
        {0.0f, 1.0f, 1.0f},   // centre: both sides full
        {1.0f, 0.0f, 1.0f},   // right
        {-1.0f, 1.0f, 0.0f},  // left
        {0.5f, 0.5f, 1.0f},   // half right
        {-3.0f, 1.0f, 0.0f},  // clamped
    };
    for (auto& b : balances) {
        StereoGains g = AudioSpatial::Stereo(b.pan);
        EXPECT_FLOAT_EQ(g.left, b.left) << "pan " << b.pan;
        EXPECT_FLOAT_EQ(g.right, b.right) << "pan " << b.pan;
    }
}

using AudioMixTest = AudioFixture;

TEST_F(AudioMixTest, ThePlayingSourcesMixFollowsListenerPositionAndVolumes) {
    Node* camera = scene.CreateNode("Main Camera");
    camera->AddComponent<AudioListener>();
    AudioSource* car = Source(Clip(10.0f), "car");
    car->spatialBlend = 1.0f;
    car->node()->SetPosition({10, 0, 0});
    AudioSource* music = Source(Clip(10.0f), "music");
    music->volume = 0.5f;
    car->Play();
    music->Play();
    engine.Step(0.1f);
    const VoiceSettings* carMix = device->settings(car->voice());
    ASSERT_NE(carMix, nullptr);
    EXPECT_NEAR(carMix->gain, 0.1f, 1e-6);
    EXPECT_NEAR(carMix->pan, 1.0f, 1e-6);
    EXPECT_EQ(device->settings(music->voice())->gain, 0.5f);
    EXPECT_EQ(device->settings(music->voice())->pan, 0.0f);
    // The car drives to the other side; the camera turns half round; the game halves all sound.
    car->node()->SetPosition({-5, 0, 0});
    audio->masterVolume = 0.5f;
    engine.Step(0.1f);
    EXPECT_NEAR(carMix->gain, 0.1f, 1e-6);
    EXPECT_NEAR(carMix->pan, -1.0f, 1e-6);
    EXPECT_EQ(device->settings(music->voice())->gain, 0.25f);
    camera->SetEulerAngles({0, 180, 0});
    engine.Step(0.1f);
    EXPECT_NEAR(carMix->pan, 1.0f, 1e-5);
}

}  // namespace
}  // namespace wm::test
