// Delayed calls: the frame they fire in, repeating, and every way they stop early.
#include <gtest/gtest.h>

#include "TweenWorld.h"

namespace wm::test {
namespace {

using Frames = std::vector<std::int64_t>;

// Each step lasts 1/60 s, so a delay of 0.5 s scheduled before the first frame falls due at frame
// 30. A delay of zero does not fire inside Invoke: it waits for the first advance and lands on
// frame 1, the same as a delay of one frame.
TEST(DelayedCall, FiresOnceInTheFrameItIsDue) {
    struct Case {
        const char* name;
        float delay;
        bool fromStart;  // scheduled inside frame 1 (Start) instead of before the first frame
        // Scheduling from Start costs one frame, because a call made during frame 1 only begins to
        // count in frame 2. That turns 30 into 31 and 1 into 2.
        std::int64_t expected;
    };
    const Case cases[] = {
        {"half a second", 0.5f, false, 30},
        {"one second", 1.0f, false, 60},
        {"one frame", 1.0f / 60.0f, false, 1},
        {"no delay", 0.0f, false, 1},
        {"half a second from Start", 0.5f, true, 31},
        {"no delay from Start", 0.0f, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld world;
        Frames fired;
        auto schedule = [&] {
            world.tweens().Invoke(world.box, c.delay, [&] { fired.push_back(world.frame()); });
        };
        if (c.fromStart)
            world.box->AddComponent<FrameProbe>()->onStart = schedule;
        else
            schedule();
        // The 30 extra frames give a wrong second firing time to show up, since the list must hold
        // exactly one frame.
        world.Steps(int(c.expected) + 30);
        EXPECT_EQ(fired, Frames{c.expected});
    }
}

TEST(DelayedCall, RepeatsEveryIntervalUntilCancelled) {
    TweenWorld world;
    Frames fired;
    // The first number is the wait before the first call, the second the gap between calls: 30
    // frames, then 15 more each time. The next one would be at 90, so 80 steps end between two
    // calls.
    DelayedCall call = world.tweens().InvokeRepeating(world.box, 0.5f, 0.25f, [&] { fired.push_back(world.frame()); });
    world.Steps(80);
    EXPECT_EQ(fired, (Frames{30, 45, 60, 75}));
    EXPECT_TRUE(call.IsAlive());
    call.Cancel();
    // Frames 90, 105, 120 and 135 fall in this stretch, so a cancel without effect would add four
    // entries.
    world.Steps(60);
    EXPECT_EQ(fired.size(), 4u);
    EXPECT_FALSE(call.IsAlive());
}

TEST(DelayedCall, ALongFrameCatchesUpEveryInterval) {
    TweenWorld world;
    int calls = 0;
    // A null owner is accepted here and ties the call to no object's life.
    world.tweens().InvokeRepeating(nullptr, 0.1f, 0.1f, [&] { ++calls; });
    // One step of 0.3 s covers the due times 0.1, 0.2 and 0.3. All three calls must be made in it,
    // not one per frame.
    world.engine.Step(0.3f);
    EXPECT_EQ(calls, 3);
}

TEST(DelayedCall, CanCancelItselfFromItsCallback) {
    TweenWorld world;
    int calls = 0;
    // The handle is declared first and captured by reference, because the callback needs the value
    // that the assignment below stores. That works since the callback never runs inside
    // InvokeRepeating.
    DelayedCall call;
    call = world.tweens().InvokeRepeating(world.box, 0.0f, 1.0f / 60.0f, [&] {
        // The cancel arrives while the manager is running this very callback. The calls come in
        // frames 1 and 2, and the other eight frames must add none.
        if (++calls == 2) call.Cancel();
    });
    world.Steps(10);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(call.IsAlive());
}

TEST(DelayedCall, StopsSilentlyWhenItsOwnerIsDestroyed) {
    TweenWorld world;
    Node* other = world.scene.CreateNode("other");
    auto* probe = other->AddComponent<FrameProbe>();
    int boxCalls = 0, probeCalls = 0, freeCalls = 0;
    DelayedCall boxCall = world.tweens().Invoke(world.box, 0.5f, [&] { ++boxCalls; });
    // An owner can be a component as well as a node. The second call would be due at frame 12,
    // after the destroy requested at frame 10.
    DelayedCall probeCall = world.tweens().InvokeRepeating(probe, 0.1f, 0.1f, [&] { ++probeCalls; });
    world.tweens().Invoke(nullptr, 0.5f, [&] { ++freeCalls; });
    world.Steps(10);
    world.engine.Destroy(world.box);
    // Only the component goes here; its node lives on, so the call must follow the component and
    // not the node.
    world.engine.Destroy(probe);
    world.Steps(60);
    EXPECT_EQ(boxCalls, 0);
    EXPECT_EQ(probeCalls, 1);  // at frame 6, before its component went
    EXPECT_EQ(freeCalls, 1);
    EXPECT_FALSE(boxCall.IsAlive());
    EXPECT_FALSE(probeCall.IsAlive());
    EXPECT_EQ(world.tweens().delayedCallCount(), 0);
}

TEST(DelayedCall, CancelByHandleOrByOwner) {
    TweenWorld world;
    Node* other = world.scene.CreateNode("other");
    int boxCalls = 0, otherCalls = 0;
    DelayedCall first = world.tweens().Invoke(world.box, 0.5f, [&] { ++boxCalls; });
    world.tweens().Invoke(world.box, 0.5f, [&] { ++boxCalls; });
    world.tweens().InvokeRepeating(world.box, 0.2f, 0.2f, [&] { ++boxCalls; });
    DelayedCall kept = world.tweens().Invoke(other, 0.5f, [&] { ++otherCalls; });
    // Cancelled by handle first, so that CancelInvoke below must count the two calls still pending
    // for the box and not this one.
    first.Cancel();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(world.tweens().CancelInvoke(world.box), 2);
    EXPECT_TRUE(kept.IsAlive());
    world.Steps(40);
    EXPECT_EQ(boxCalls, 0);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_FALSE(kept.IsAlive());  // one-shot calls are over once they fired
}

TEST(DelayedCall, ScaledTimeFreezesAtTimeScaleZeroButUnscaledRuns) {
    TweenWorld world;
    world.engine.time.timeScale = 0.0f;
    Frames scaled, unscaled;
    world.tweens().Invoke(world.box, 0.5f, [&] { scaled.push_back(world.frame()); });
    // The trailing true makes the call count unscaled time.
    world.tweens().Invoke(world.box, 0.5f, [&] { unscaled.push_back(world.frame()); }, true);
    world.Steps(60);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(unscaled, Frames{30});
    world.engine.time.timeScale = 1.0f;
    world.Steps(30);
    // The scaled call gained nothing in the first 60 frames, so its whole 0.5 s is counted from
    // frame 61 on and ends at 90.
    EXPECT_EQ(scaled, Frames{90});
}

TEST(DelayedCall, RefusesBadInputWithAnError) {
    TweenWorld world;
    LogCapture log;
    TweenManager& tw = world.tweens();
    EXPECT_FALSE(tw.Invoke(world.box, 0.5f, nullptr).IsAlive());
    EXPECT_FALSE(tw.Invoke(world.box, -1.0f, [] {}).IsAlive());
    EXPECT_FALSE(tw.InvokeRepeating(world.box, 0.5f, 0.0f, [] {}).IsAlive());
    EXPECT_EQ(tw.CancelInvoke(nullptr), 0);
    // One error each for the empty callback, the negative delay, the zero interval and the null
    // owner.
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(tw.delayedCallCount(), 0);
}

}  // namespace
}  // namespace wm::test
