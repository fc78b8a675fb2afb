// Particles: bursts and rates, finishing of one-shot emitters, stopping, clearing, motion.
#include "WorldFixture.h"
#include "engine/world/ParticleEmitter.h"

namespace wm::test {
namespace {

// Steps emitters through fixed frames, 60 to the second, and compares particle counts, play state
// and motion with values worked out by hand. The tests take an emitter from the helper with
// duration, looping, lifetime and rate set, add bursts, a delay or a shape, then step frames and
// read the result. Settings go in after the component already exists, so the one-shot and motion
// tests restart it with Stop and Play once everything is set.
class ParticleEmitterTest : public WorldTest {
protected:
    ParticleEmitter* Emitter(float duration, bool loop, float lifetime, float rate = 0.0f) {
        // The node stands away from the world origin, so particles placed in the wrong space would
        // show in the motion test.
        auto* e = Make("effect", {1, 2, 3})->AddComponent<ParticleEmitter>();
        e->duration = duration;
        e->loop = loop;
        e->startLifetime = lifetime;
        e->rateOverTime = rate;
        return e;
    }
};

TEST_F(ParticleEmitterTest, OneShotEmittersFinishWhenTheirLastParticleDies) {
    struct Case {
        const char* name;
        float duration, lifetime, burstAt, delay;
        float endsAt;  // seconds after play: max(delay + duration, delay + burst + lifetime)
    } cases[] = {
        {"short burst", 1.0f, 0.5f, 0.0f, 0.0f, 1.0f},
        {"late burst outlives the cycle", 0.5f, 2.0f, 0.4f, 0.0f, 2.4f},
        {"delayed", 1.0f, 0.5f, 0.2f, 0.5f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleEmitter* e = Emitter(c.duration, false, c.lifetime);
        e->startDelay = c.delay;
        e->bursts = {{c.burstAt, 20}};
        e->Stop();
        e->Play();
        // The limit only ends a hang: the longest case is the late burst, 0.4 + 2.0 = 2.4 s or 144
        // frames.
        int frames = FramesUntil([&] { return !e->isPlaying(); }, 600);
        EXPECT_NEAR(float(frames) / 60.0f, c.endsAt, 2.5f / 60.0f);
        EXPECT_EQ(e->particleCount(), 0u);
        EXPECT_FALSE(e->IsAlive());
        Destroy(e->node());
        // Destruction completes at the end of a frame, so one is stepped before the next case.
        Frames(1);
    }
}

TEST_F(ParticleEmitterTest, BurstsComeOncePerCycleAndRatesKeepASteadyCount) {
    ParticleEmitter* e = Emitter(1.0f, true, 0.25f);
    e->bursts = {{0.5f, 7}};
    int bursts = 0;
    std::size_t last = 0;
    for (int f = 0; f < 600; ++f) {
        Frames(1);
        // Particles live 0.25 s and bursts are 1 s apart, so the count is back at zero before the
        // next burst and a rise marks exactly one.
        if (e->particleCount() > last) ++bursts;
        last = e->particleCount();
    }
    EXPECT_EQ(bursts, 10);  // 10 s of 1 s cycles
    EXPECT_TRUE(e->isPlaying());

    ParticleEmitter* rain = Emitter(2.0f, true, 1.0f, 30.0f);
    rain->playOnAwake = true;
    Frames(300);
    // About rate x lifetime alive at any time.
    EXPECT_NEAR(double(rain->particleCount()), 30.0, 2.0);
}

TEST_F(ParticleEmitterTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
    ParticleEmitter* e = Emitter(5.0f, true, 1.0f, 60.0f);
    Frames(30);
    ASSERT_GT(e->particleCount(), 20u);
    e->Stop();
    EXPECT_FALSE(e->isPlaying());
    EXPECT_TRUE(e->IsAlive());
    std::size_t left = e->particleCount();
    // 70 frames after the start, particles born in about the first 10 are past their 60-frame life
    // and the rest are still alive.
    Frames(40);
    EXPECT_LT(e->particleCount(), left);  // nothing new, the oldest died
    EXPECT_GT(e->particleCount(), 0u);
    // 61 frames since Stop is one more than the lifetime, so even the youngest particle is gone.
    Frames(21);
    EXPECT_EQ(e->particleCount(), 0u);

    e->Play();
    Frames(10);
    ASSERT_GT(e->particleCount(), 0u);
    e->Clear();
    EXPECT_EQ(e->particleCount(), 0u);
    EXPECT_TRUE(e->isPlaying());
    // Hiding the object drops its particles; showing it plays again from the start.
    e->node()->SetActive(false);
    EXPECT_FALSE(e->isPlaying());
    e->node()->SetActive(true);
    EXPECT_TRUE(e->isPlaying());
    EXPECT_FLOAT_EQ(e->time(), 0.0f);
}

TEST_F(ParticleEmitterTest, ParticlesFlyAtTheirSpeedAndFade) {
    ParticleEmitter* e = Emitter(1.0f, false, 1.0f);
    e->bursts = {{0.0f, 50}};
    e->startSpeed = 2.0f;
    // Without a radius the particles start at the node itself, so their distance from it is speed
    // times age.
    e->shapeRadius = 0.0f;
    e->shapeAngle = 30.0f;
    e->startColor = {1, 1, 0, 1};
    e->endColor = {1, 1, 0, 0};
    e->Stop();
    e->Play();
    Frames(30);
    ASSERT_EQ(e->particleCount(), 50u);
    glm::vec3 origin = e->node()->position();
    for (const auto& p : e->particles()) {
        EXPECT_NEAR(glm::distance(p.position, origin), 2.0f * p.age, 1e-3f);
        // Within the cone around the node's up axis.
        EXPECT_GE(glm::normalize(p.position - origin).y, std::cos(glm::radians(30.0f)) - 1e-4f);
        // The lifetime is 1 s, so age is also the share of life used: at 0.5 s alpha is 0.5.
        EXPECT_NEAR(p.color.a, 1.0f - p.age, 1e-4f);
    }
    // Gravity bends them down.
    e->gravityModifier = 1.0f;
    // All 50 were born together and none dies in the next 6 frames, so front() can be compared
    // before and after.
    float before = e->particles().front().velocity.y;
    Frames(6);
    EXPECT_NEAR(e->particles().front().velocity.y, before - 9.81f * 0.1f, 1e-3f);
}

TEST_F(ParticleEmitterTest, PlayReachesChildEmitters) {
    ParticleEmitter* parent = Emitter(1.0f, false, 0.2f);
    auto* child = Make("spark", {}, parent->node())->AddComponent<ParticleEmitter>();
    parent->Stop();
    ASSERT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // False limits the stop to the parent; the default used above also reached the child.
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());
    parent->Stop(true);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(ParticleEmitter::all().size(), 2u);
}

}  // namespace
}  // namespace wm::test
