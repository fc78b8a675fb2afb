// Sequences: where appended, joined and inserted tweens play, callbacks, loops, kill and misuse.
#include <gtest/gtest.h>

#include "TweenWorld.h"
#include "engine/core/Node.h"

namespace wm::test {
namespace {

TEST(Sequence, PlaysItsTimelineInOrder) {
    TweenWorld world;
    TweenManager& tw = world.tweens();
    Node* box = world.box;
    std::vector<std::int64_t> called, completed;
    // 0 .. 0.5 move x; 0.5 .. 0.75 scale, joined by move y; 0.25 .. 0.5 z; callback at 1.0.
    Sequence s = tw.CreateSequence();
    // Append starts a tween at the current end, Join starts it together with the one appended
    // last, and Insert takes an absolute time. The inserted tween ends at 0.5, inside the
    // timeline, so it does not move the end; the interval then pushes the end from 0.75 to 1.0.
    s.Append(tw.LocalMoveX(box, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(tw.Scale(box, 2.0f, 0.25f).SetEase(Ease::Linear))
        .Join(tw.LocalMoveY(box, 1.0f, 0.25f).SetEase(Ease::Linear))
        .Insert(0.25f, tw.LocalMoveZ(box, 3.0f, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { called.push_back(world.frame()); });
    s.OnComplete([&] { completed.push_back(world.frame()); });
    // Tweens handed to a sequence no longer count on their own: four tweens went in and only the
    // sequence is left.
    EXPECT_EQ(tw.tweenCount(), 1);

    struct Probe {
        std::int64_t frame;
        glm::vec3 position;
        float scale;
    };
    // Frame 15 is the moment the inserted tween begins, so z is still 0. Frame 38 is 8 frames past
    // 0.5 s, in parts of 15 frames, so y and the scale have both covered 8/15. Frame 59 is the
    // last one before the callback.
    const Probe probes[] = {
        {15, {0.5f, 0, 0}, 1.0f},     {30, {1, 0, 3}, 1.0f},        {38, {1, 8.0f / 15, 3}, 1.0f + 8.0f / 15},
        {45, {1, 1, 3}, 2.0f},        {59, {1, 1, 3}, 2.0f},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.frame);
        world.StepTo(p.frame);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(box->localPosition()[i], p.position[i], 1e-4f);
        EXPECT_NEAR(box->localScale().x, p.scale, 1e-4f);
        EXPECT_TRUE(called.empty());
    }
    world.StepTo(60);
    EXPECT_EQ(called, std::vector<std::int64_t>{60});
    EXPECT_EQ(completed, std::vector<std::int64_t>{60});
    EXPECT_FALSE(s.IsAlive());
    world.Steps(30);
    EXPECT_EQ(called.size(), 1u);
}

TEST(Sequence, NestedCallbacksFireInOrderOncePerPass) {
    TweenWorld world;
    TweenManager& tw = world.tweens();
    std::vector<std::string> events;
    // The pointer is copied into the returned lambda, which is fine for string literals as they
    // live for the whole program; the event list is shared by reference.
    auto log = [&](const char* what) { return [&events, what] { events.emplace_back(what); }; };
    Sequence s = tw.CreateSequence();
    // A pass lasts 0.2 s. Where one tween ends and the next begins at the same time, the end must
    // be reported first.
    s.AppendCallback(log("begin"))
        .Append(tw.Scale(world.box, 2.0f, 0.1f).OnStart(log("grow start")).OnComplete(log("grow done")))
        .Append(tw.Scale(world.box, 1.0f, 0.1f).OnStart(log("shrink start")).OnComplete(log("shrink done")))
        .AppendCallback(log("end"));
    // Two passes take 0.4 s, or 24 frames, so 30 steps are enough. The "end" of the first pass
    // must come before the "begin" of the second, although both belong to the same moment.
    s.SetLoops(2);
    world.Steps(30);
    const std::vector<std::string> pass = {"begin", "grow start", "grow done", "shrink start", "shrink done", "end"};
    std::vector<std::string> expected = pass;
    expected.insert(expected.end(), pass.begin(), pass.end());
    EXPECT_EQ(events, expected);
    EXPECT_EQ(world.box->localScale(), glm::vec3(1.0f));
}

TEST(Sequence, PlaysASequenceNestedInIt) {
    TweenWorld world;
    TweenManager& tw = world.tweens();
    std::int64_t innerDone = 0, outerCall = 0;
    Sequence inner = tw.CreateSequence();
    inner.Append(tw.Scale(world.box, 2.0f, 0.25f)).Append(tw.Scale(world.box, 1.0f, 0.25f));
    inner.OnComplete([&] { innerDone = world.frame(); });
    Sequence outer = tw.CreateSequence();
    // The inner sequence is placed like a single tween of 0.5 s, so it fills 0.5 to 1.0 of the
    // outer timeline and its own times shift by 30 frames. Its OnComplete still fires when nested.
    outer.Append(tw.LocalMoveX(world.box, 1.0f, 0.5f)).Append(inner).AppendCallback([&] { outerCall = world.frame(); });
    world.StepTo(30);
    EXPECT_EQ(world.box->localPosition().x, 1.0f);
    EXPECT_NEAR(world.box->localScale().x, 1.0f, 1e-3f);
    world.StepTo(45);
    EXPECT_NEAR(world.box->localScale().x, 2.0f, 1e-5f);  // the shrink starts in this same frame
    world.StepTo(60);
    EXPECT_EQ(world.box->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(innerDone, 60);
    // The inner end and the outer callback share the time 1.0 s, so both land on frame 60.
    EXPECT_EQ(outerCall, 60);
    EXPECT_FALSE(inner.IsAlive());
}

TEST(Sequence, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        float atFrame45;
        float atEnd;
        int callbacks;
    };
    // Frame 45 is halfway through the second pass. Restart is on its way up from 0 and yoyo on its
    // way back from 1, so both read 0.5 and only the end tells them apart. The callback sits at
    // the turning point: restart passes it twice, while the yoyo's way back does not fire it
    // again.
    for (const Case& c : {Case{LoopType::Restart, 0.5f, 1.0f, 2}, Case{LoopType::Yoyo, 0.5f, 0.0f, 1}}) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        TweenWorld world;
        TweenManager& tw = world.tweens();
        int callbacks = 0;
        Sequence s = tw.CreateSequence();
        s.Append(tw.LocalMoveX(world.box, 1.0f, 0.5f).SetEase(Ease::Linear)).AppendCallback([&] { ++callbacks; });
        s.SetLoops(2, c.type);
        world.StepTo(45);
        EXPECT_NEAR(world.box->localPosition().x, c.atFrame45, 1e-4f);
        world.StepTo(60);
        EXPECT_EQ(world.box->localPosition().x, c.atEnd);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_FALSE(s.IsAlive());
    }
}

TEST(Sequence, DelayAndKillWithCompleteApplyToTheWholeTimeline) {
    TweenWorld world;
    TweenManager& tw = world.tweens();
    int calls = 0;
    Sequence s = tw.CreateSequence();
    s.Append(tw.LocalMoveX(world.box, 1.0f, 0.5f)).Append(tw.Scale(world.box, 3.0f, 0.5f)).AppendCallback([&] {
        ++calls;
    });
    // The delay moves the whole timeline by 30 frames, so nothing has moved at frame 29, and frame
    // 40 is 10 frames into the move.
    s.SetDelay(0.5f);
    world.Steps(29);
    EXPECT_EQ(world.box->localPosition().x, 0.0f);
    world.Steps(11);
    EXPECT_GT(world.box->localPosition().x, 0.0f);
    // Completing has to finish the running move, apply the scale that has not begun yet, and fire
    // the callback at the end.
    s.Kill(true);
    EXPECT_EQ(world.box->localPosition().x, 1.0f);
    EXPECT_EQ(world.box->localScale(), glm::vec3(3.0f));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.IsAlive());
}

TEST(Sequence, RefusesMisuseWithAnError) {
    TweenWorld world;
    TweenManager& tw = world.tweens();
    LogCapture log;
    Tween playing = tw.Scale(world.box, 2.0f, 1.0f);
    Tween nested = tw.LocalMoveX(world.box, 1.0f, 1.0f);
    Sequence s = tw.CreateSequence();
    s.Append(nested);
    // This one step sets both the lone tween and the sequence playing, which is what makes the
    // appends below misuse.
    world.Steps(1);
    s.Append(tw.LocalMoveY(world.box, 1.0f, 1.0f));  // already playing
    Sequence other = tw.CreateSequence();
    other.Append(playing);                           // the tween is playing
    other.Append(nested);                            // already in a sequence
    other.Append(Tween());                           // not a tween
    nested.Kill();                                   // only its sequence can
    EXPECT_EQ(log.errors.size(), 5u);
    // The failed append to the other sequence and the refused kill leave the tween where it was,
    // inside the first sequence.
    EXPECT_TRUE(nested.IsAlive());
    // Ending the sequence is what ends the tween nested in it.
    s.Kill();
    EXPECT_FALSE(nested.IsAlive());
}

}  // namespace
}  // namespace wm::test
