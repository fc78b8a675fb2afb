// Controlling tweens: kill with or without completing, dying with the target, time scale, handles.
#include <gtest/gtest.h>

#include "TweenWorld.h"
#include "engine/core/Node.h"

namespace wm::test {
namespace {

TEST(TweenControl, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expected;
        int completes;
    };
    // Half of one second with a linear ease gives 5 of 10. A plain kill leaves that value and
    // reports no completion; kill with complete writes 10 and fires OnComplete once.
    for (const Case& c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        SCOPED_TRACE(c.complete ? "kill with complete" : "kill");
        TweenWorld world;
        float value = 0.0f;
        int completes = 0, updates = 0;
        Tween tween = world.tweens()
                          .To(&value, 10.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .OnUpdate([&] { ++updates; })
                          .OnComplete([&] { ++completes; });
        world.Steps(30);
        tween.Kill(c.complete);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(completes, c.completes);
        EXPECT_FALSE(tween.IsAlive());
        // Taken after the kill, so the test does not settle whether completing sends a last
        // update, only that none follows.
        int updatesAtKill = updates;
        world.Steps(60);
        EXPECT_NEAR(value, c.expected, 1e-4f);
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(updates, updatesAtKill);
        EXPECT_EQ(world.tweens().tweenCount(), 0);
        tween.Kill(true);  // a dead handle ignores it
        EXPECT_EQ(completes, c.completes);
    }
}

TEST(TweenControl, KillByTargetReachesOnlyItsTweens) {
    TweenWorld world;
    Node* other = world.scene.CreateNode("other");
    TweenManager& tw = world.tweens();
    tw.LocalMove(world.box, {1, 0, 0}, 1.0f);
    tw.Scale(world.box, 2.0f, 1.0f);
    Tween kept = tw.Scale(other, 2.0f, 1.0f);
    EXPECT_TRUE(tw.IsTweening(world.box));
    // Kill returns how many tweens it ended. With true they jump to their ends, which is why
    // position and scale are final below without another step.
    EXPECT_EQ(tw.Kill(world.box, true), 2);
    EXPECT_FALSE(tw.IsTweening(world.box));
    EXPECT_EQ(world.box->localPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(world.box->localScale(), glm::vec3(2.0f));
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(tw.tweenCount(), 1);
}

TEST(TweenControl, AFinishedHandleStaysDeadWhenItsSlotIsReused) {
    TweenWorld world;
    float a = 0.0f, b = 0.0f;
    Tween first = world.tweens().To(&a, 1.0f, 0.1f);
    // The tween lasts 0.1 s, or 6 frames, so it is over by now and its slot is free for the next
    // one.
    world.Steps(10);
    EXPECT_FALSE(first.IsAlive());
    Tween second = world.tweens().To(&b, 1.0f, 1.0f);
    EXPECT_TRUE(second.IsAlive());
    EXPECT_FALSE(first.IsAlive());
    // A stale handle must not reach the tween that may now occupy its old slot, so this kill has
    // to do nothing.
    first.Kill();
    EXPECT_TRUE(second.IsAlive());
    // A default handle refers to no tween and can be asked all the same.
    EXPECT_FALSE(Tween().IsAlive());
}

// Writes into its own field, so a call after its destruction would be a use after free.
class Gauge : public Component {
    WM_COMPONENT(Gauge)

public:
    float level = 0.0f;
};

TEST(TweenControl, DiesSilentlyWithItsTarget) {
    TweenWorld world;
    auto* gauge = world.box->AddComponent<Gauge>();
    Node* shrinking = world.scene.CreateNode("shrinking");
    int updates = 0, completes = 0, sequenceCalls = 0;
    // The handle is taken by value: a copy refers to the same tween, so callbacks set on it reach
    // the original. A Sequence can be passed as well.
    auto count = [&](Tween t) { t.OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; }); };
    TweenManager& tw = world.tweens();
    Tween move = tw.LocalMove(world.box, {5, 0, 0}, 1.0f);
    // A tween made from accessors knows no object of its own. SetLink ties it to the gauge;
    // without it the lambdas would go on using the pointer after the gauge is gone.
    Tween level = tw.To<float>([gauge] { return gauge->level; }, [gauge](float v) { gauge->level = v; }, 1.0f, 1.0f)
                      .SetLink(gauge);
    Sequence sequence = tw.CreateSequence();
    // The first part tweens the other node for 0.5 s. At frame 20 it is still running, so the part
    // that targets the box has not begun when the box is destroyed.
    sequence.Append(tw.Scale(shrinking, 0.5f, 0.5f)).Append(tw.Scale(world.box, 3.0f, 0.5f)).AppendCallback([&] {
        ++sequenceCalls;
    });
    count(move);
    count(level);
    count(sequence);
    world.Steps(20);
    world.engine.Destroy(world.box);  // takes the gauge along
    world.Steps(1);                   // the destroy lands at the end of this frame
    // The counts are taken after the frame in which the destroy lands, as updates up to then are
    // allowed.
    int updatesAtDestroy = updates;
    glm::vec3 shrinkingAtDestroy = shrinking->localScale();
    world.Steps(60);
    EXPECT_EQ(updates, updatesAtDestroy);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(sequenceCalls, 0);
    EXPECT_FALSE(move.IsAlive());
    EXPECT_FALSE(level.IsAlive());
    EXPECT_FALSE(sequence.IsAlive());
    EXPECT_EQ(tw.tweenCount(), 0);
    // The sequence went with the box although its running part tweened another node.
    EXPECT_EQ(shrinking->localScale(), shrinkingAtDestroy);
    // A scale above 0.5 shows that the shrink was cut off midway; had it finished, the comparison
    // above would hold as well and prove nothing.
    EXPECT_GT(shrinkingAtDestroy.x, 0.5f);
}

TEST(TweenControl, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    TweenWorld world;
    world.engine.time.timeScale = 0.0f;
    float scaled = 0.0f, unscaled = 0.0f;
    Tween frozen = world.tweens().To(&scaled, 1.0f, 1.0f);
    world.tweens().To(&unscaled, 1.0f, 1.0f).SetIgnoreTimeScale();
    world.Steps(60);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_TRUE(frozen.IsAlive());
    // At double speed 30 frames make one second of scaled time. The tween ends exactly then, so
    // the 60 frozen frames counted for nothing.
    world.engine.time.timeScale = 2.0f;
    world.Steps(30);
    EXPECT_EQ(scaled, 1.0f);
}

TEST(TweenControl, PauseHoldsAndPlayResumes) {
    TweenWorld world;
    float value = 0.0f;
    Tween tween = world.tweens().To(&value, 1.0f, 1.0f).SetEase(Ease::Linear);
    world.Steps(30);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // Paused time must not count: the value stays at 0.5, and the remaining half second still
    // takes 30 frames after Play.
    world.Steps(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    tween.Play();
    world.Steps(30);
    EXPECT_EQ(value, 1.0f);
}

TEST(TweenControl, ATweenCreatedInAFrameStartsCountingInTheNext) {
    TweenWorld world;
    float value = 0.0f;
    std::int64_t completeFrame = 0;
    world.box->AddComponent<FrameProbe>()->onUpdate = [&](std::int64_t frame) {
        // Created during frame 10, the tween gets its first share of time in frame 11 and
        // completes 60 frames later, at 70. Counting the frame of its creation would give 69.
        if (frame == 10)
            world.tweens().To(&value, 1.0f, 1.0f).OnComplete([&] { completeFrame = world.frame(); });
    };
    world.Steps(100);
    EXPECT_EQ(completeFrame, 70);
}

TEST(TweenControl, EachEngineGetsItsOwnManager) {
    // Held by pointer so that the world, and its manager with it, can be destroyed in the middle
    // of the test.
    auto first = std::make_unique<TweenWorld>();
    TweenManager* firstManager = &first->tweens();
    EXPECT_EQ(&first->tweens(), firstManager);
    float value = 0.0f;
    Tween leftover = first->tweens().To(&value, 1.0f, 1.0f);
    first.reset();
    // The handle outlives its manager here and must report a dead tween without reaching into the
    // destroyed one.
    EXPECT_FALSE(leftover.IsAlive());
    TweenWorld second;
    EXPECT_EQ(second.tweens().tweenCount(), 0);
    second.tweens().To(&value, 1.0f, 0.5f);
    second.Steps(30);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace wm::test
