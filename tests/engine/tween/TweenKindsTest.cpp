// Each kind of tween: exact end value at its duration, callbacks, delay, easing, rotation modes, loops.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "TweenWorld.h"
#include "engine/core/Node.h"

namespace wm::test {
namespace {

// What the tweens of one case animate.
struct Subject {
    // The start values differ from the end values of the cases, or the check one frame before the
    // end could not tell a tween that finished early.
    float number = 2.0f;
    // The target 123456789 has no exact float form; the nearest is 123456792. The case subtracts
    // in double before narrowing, so an error of a few units would show.
    double counter = 10.0;
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    float fill = 0.0f;
    // Set for each case to a child of a moved and scaled parent.
    Node* node = nullptr;
};

// Packs a rotation into the vec4 that the cases compare. The comparison is by component, so q and
// -q count as different here although they turn a node the same way.
glm::vec4 Quat4(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }

TEST(TweenKinds, ReachTheirEndValueExactlyAtTheirDurationWithCallbacksInOrder) {
    struct Case {
        const char* name;
        // Makes the tween with a duration of one second and leaves the callbacks to the loop
        // below.
        std::function<Tween(TweenManager&, Subject&)> make;
        // Brings each kind of value into one shape: single numbers fill all four components,
        // vectors get a zero as the fourth.
        std::function<glm::vec4(const Subject&)> read;
        glm::vec4 end;
        float tolerance;  // world-space results go through a matrix inverse
    };
    const Case cases[] = {
        {"float by accessors",
         [](TweenManager& tw, Subject& s) {
             return tw.To([&s] { return s.number; }, [&s](float v) { s.number = v; }, 7.0f, 1.0f);
         },
         [](const Subject& s) { return glm::vec4(s.number); }, glm::vec4(7.0f), 0.0f},
        {"float variable", [](TweenManager& tw, Subject& s) { return tw.To(&s.number, -3.0f, 1.0f); },
         [](const Subject& s) { return glm::vec4(s.number); }, glm::vec4(-3.0f), 0.0f},
        {"double counter", [](TweenManager& tw, Subject& s) { return tw.To(&s.counter, 123456789.0, 1.0f); },
         [](const Subject& s) { return glm::vec4(float(s.counter - 123456789.0)); }, glm::vec4(0.0f), 0.0f},
        {"colour",
         [](TweenManager& tw, Subject& s) {
             return tw.Color(s.node, [&s] { return s.colour; }, [&s](glm::vec4 c) { s.colour = c; },
                             {0.2f, 0.4f, 0.6f, 0.0f}, 1.0f);
         },
         [](const Subject& s) { return s.colour; }, {0.2f, 0.4f, 0.6f, 0.0f}, 0.0f},
        {"fill amount",
         [](TweenManager& tw, Subject& s) {
             return tw.Fill(s.node, [&s] { return s.fill; }, [&s](float f) { s.fill = f; }, 0.75f, 1.0f);
         },
         [](const Subject& s) { return glm::vec4(s.fill); }, glm::vec4(0.75f), 0.0f},
        {"local move", [](TweenManager& tw, Subject& s) { return tw.LocalMove(s.node, {1, 2, 3}, 1.0f); },
         [](const Subject& s) { return glm::vec4(s.node->localPosition(), 0); }, {1, 2, 3, 0}, 0.0f},
        {"local move along y", [](TweenManager& tw, Subject& s) { return tw.LocalMoveY(s.node, 4.0f, 1.0f); },
         [](const Subject& s) { return glm::vec4(s.node->localPosition(), 0); }, {5, 4, 5, 0}, 0.0f},
        {"world move", [](TweenManager& tw, Subject& s) { return tw.Move(s.node, {4, 5, 6}, 1.0f); },
         [](const Subject& s) { return glm::vec4(s.node->position(), 0); }, {4, 5, 6, 0}, 1e-5f},
        {"scale", [](TweenManager& tw, Subject& s) { return tw.Scale(s.node, 2.5f, 1.0f); },
         [](const Subject& s) { return glm::vec4(s.node->localScale(), 0); }, {2.5f, 2.5f, 2.5f, 0}, 0.0f},
        {"rotation", [](TweenManager& tw, Subject& s) { return tw.LocalRotate(s.node, {0, 0, 90}, 1.0f); },
         [](const Subject& s) { return Quat4(s.node->localRotation()); },
         Quat4(glm::normalize(glm::quat(glm::radians(glm::vec3(0, 0, 90))))), 1e-6f},
        {"rotation beyond 360",
         [](TweenManager& tw, Subject& s) {
             // The quaternion for 450 degrees has z and w near -0.707, the one for 90 degrees has
             // both near +0.707. The orientation is the same, but the check by component wants the
             // sign that belongs to the full 450.
             return tw.LocalRotate(s.node, {0, 0, 450}, 1.0f, RotateMode::FastBeyond360);
         },
         [](const Subject& s) { return Quat4(s.node->localRotation()); },
         Quat4(glm::normalize(glm::quat(glm::radians(glm::vec3(0, 0, 450))))), 1e-6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld world;
        Node* parent = world.scene.CreateNode("parent");
        // The offset and the scale of 2 keep local and world space apart. The child at local (5,
        // 0, 5) stands at world (20, 0, 10), and the world move to (4, 5, 6) has to end at local
        // (-3, 2.5, 3). A tween that mixed up the two spaces would miss its end.
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalScale(glm::vec3(2.0f));
        Subject subject;
        subject.node = parent->AddChild("moved");
        // The x and z of 5 must survive the move along y, which is why that case expects (5, 4,
        // 5).
        subject.node->SetLocalPosition({5, 0, 5});
        std::vector<std::string> events;
        Tween tween = c.make(world.tweens(), subject)
                          .OnStart([&] { events.push_back("start@" + std::to_string(world.frame())); })
                          .OnUpdate([&] { events.push_back("update"); })
                          .OnComplete([&] { events.push_back("complete@" + std::to_string(world.frame())); });
        // One second is 60 frames, so this stops one frame short of the end.
        world.Steps(59);
        glm::vec4 before = c.read(subject);
        EXPECT_GT(glm::length(before - c.end), 1e-4f) << "already at the end one frame early";
        world.Steps(1);
        glm::vec4 atEnd = c.read(subject);
        // Most tolerances are zero, so the last frame has to land on the end value itself; an
        // interpolated result that is merely close would fail.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(atEnd[i], c.end[i], c.tolerance) << "component " << i;
        EXPECT_FALSE(tween.IsAlive());
        world.Steps(30);
        EXPECT_EQ(c.read(subject), atEnd) << "moved after completing";
        // One start, 60 updates and one complete make 62. The assert leaves the test if the count
        // is off, which also keeps front and back from being called on an empty list.
        ASSERT_EQ(events.size(), 62u);
        EXPECT_EQ(events.front(), "start@1");
        EXPECT_EQ(events.back(), "complete@60");
        // The update of frame 60 is among these and comes before the completion, which is the last
        // event.
        EXPECT_EQ(std::count(events.begin(), events.end(), "update"), 60);
    }
}

TEST(TweenKinds, DelayHoldsTheStartBack) {
    TweenWorld world;
    float value = 0.0f;
    std::int64_t startFrame = 0, completeFrame = 0;
    world.tweens()
        .To(&value, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { startFrame = world.frame(); })
        .OnComplete([&] { completeFrame = world.frame(); });
    // The delay uses up the first 30 frames. OnStart waits for it too, so at frame 29 neither the
    // callback nor the value has changed.
    world.Steps(29);
    EXPECT_EQ(startFrame, 0);
    EXPECT_EQ(value, 0.0f);
    // Frame 45 is 15 frames into a tween of 30, hence half the way. Delay and duration add up, so
    // completion comes at frame 60.
    world.StepTo(45);
    EXPECT_EQ(startFrame, 30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    world.StepTo(60);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completeFrame, 60);
}

TEST(TweenKinds, EasingShapesTheMidpoint) {
    struct Case {
        Ease ease;
        float midpoint;  // eased progress at half the duration
    };
    // OutBack lies above 1 at its midpoint: from 10 to 20 it reads about 20.877 at frame 30 and
    // then has to come back. OutCubic gives 1 - 0.5^3 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.5f},    {kDefaultEase, 0.75f},  {Ease::InQuad, 0.25f},    {Ease::InOutQuad, 0.5f},
        {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f}, {Ease::OutBack, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        TweenWorld world;
        // A start other than zero makes the ease act on the distance from start to end and not on
        // the end value alone.
        float value = 10.0f;
        world.tweens().To(&value, 20.0f, 1.0f).SetEase(c.ease);
        world.Steps(30);
        EXPECT_NEAR(value, 10.0f + 10.0f * c.midpoint, 1e-3f);
        world.Steps(30);
        // The end is exact for every ease, including the one that went past it.
        EXPECT_EQ(value, 20.0f);
    }
}

// Signed turn about z from one orientation to the next, in degrees, within (-180, 180].
float TurnAboutZ(const glm::quat& from, const glm::quat& to) {
    // The rotation that leads from the first orientation to the second.
    glm::quat d = to * glm::inverse(from);
    // Doubling the half angle can give up to 360 degrees either way, as q and -q describe the same
    // turn. A turn of 10 degrees stored with the opposite sign comes out as -350, and the folding
    // below brings it back to 10.
    float degrees = glm::degrees(2.0f * std::atan2(d.z, d.w));
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

TEST(TweenKinds, RotationGoesTheShortWayOrTurnsBeyond360) {
    struct Case {
        RotateMode mode;
        float target;  // degrees about z
        float turned;  // degrees actually travelled
    };
    // Fast drops full turns and takes the nearer side: 270 becomes -90, 720 becomes 0, and -1740
    // is five turns back plus 60. FastBeyond360 travels the whole angle as given.
    const Case cases[] = {
        {RotateMode::Fast, 270.0f, -90.0f},
        {RotateMode::FastBeyond360, 270.0f, 270.0f},
        {RotateMode::Fast, 720.0f, 0.0f},
        {RotateMode::FastBeyond360, 720.0f, 720.0f},
        {RotateMode::Fast, -1740.0f, 60.0f},
        {RotateMode::FastBeyond360, -1740.0f, -1740.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == RotateMode::Fast ? "Fast " : "FastBeyond360 ") << c.target);
        TweenWorld world;
        world.tweens().LocalRotate(world.box, {0, 0, c.target}, 1.0f, c.mode).SetEase(Ease::Linear);
        float turned = 0.0f;
        // Comparing only start and end would lose full turns, so the turn is added up frame by
        // frame. The largest step is 1740 / 60 = 29 degrees, far below the 180 at which the
        // direction would become ambiguous.
        for (int i = 0; i < 60; ++i) {
            glm::quat before = world.box->localRotation();
            world.Steps(1);
            turned += TurnAboutZ(before, world.box->localRotation());
        }
        // The tolerance leaves room for the rounding of 60 summed steps.
        EXPECT_NEAR(turned, c.turned, 0.05f);
        glm::quat expected(glm::radians(glm::vec3(0, 0, c.target)));
        // The absolute value accepts q and -q alike, as both are the same orientation. Both modes
        // must end facing the target angle, however far they turned.
        EXPECT_NEAR(std::abs(glm::dot(world.box->localRotation(), expected)), 1.0f, 1e-6f);
    }
}

TEST(TweenKinds, LoopsRestartOrYoyo) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::int64_t probeFrame;
        float probeValue;
        std::int64_t endFrame;  // 0: never ends
        float endValue;
    };
    // A pass lasts 30 frames. Frame 40 is a third into the second pass: 1/3 when restarting, 2/3
    // on the way back. Frame 610 is 10 frames after 20 full passes. Frame 640 is 10 frames after
    // 21, an odd number, so the yoyo is running backwards. An even count of yoyo passes ends at
    // the start value, an odd one at the end value.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, 40, 1.0f / 3.0f, 60, 1.0f},
        {"yoyo twice", 2, LoopType::Yoyo, 40, 2.0f / 3.0f, 60, 0.0f},
        {"yoyo three times", 3, LoopType::Yoyo, 70, 1.0f / 3.0f, 90, 1.0f},
        {"restart forever", -1, LoopType::Restart, 610, 1.0f / 3.0f, 0, 0.0f},
        {"yoyo forever", -1, LoopType::Yoyo, 640, 2.0f / 3.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TweenWorld world;
        float value = 0.0f;
        int completes = 0;
        Tween tween =
            world.tweens().To(&value, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                ++completes;
            });
        world.StepTo(c.probeFrame);
        EXPECT_NEAR(value, c.probeValue, 1e-4f);
        // An endless loop has no final frame to check; it must still be alive after many passes
        // without ever having completed.
        if (c.endFrame == 0) {
            EXPECT_TRUE(tween.IsAlive());
            EXPECT_EQ(completes, 0);
            continue;
        }
        world.StepTo(c.endFrame - 1);
        // Earlier passes have ended by now, yet OnComplete belongs to the whole set of loops and
        // must not have fired.
        EXPECT_EQ(completes, 0);
        world.Steps(1);
        EXPECT_EQ(value, c.endValue);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(tween.IsAlive());
    }
}

TEST(TweenKinds, RelativeEndIsAnOffsetFromTheStart) {
    TweenWorld world;
    world.box->SetLocalPosition({1, 2, 3});
    // The given value is added to the start: y goes from 2 to 22, while x and z keep their values.
    world.tweens().LocalMoveY(world.box, 20.0f, 0.5f).SetRelative();
    // For scale too the end is a sum and not a factor: 1 + 0.5 gives 1.5.
    world.tweens().Scale(world.box, 0.5f, 0.5f).SetRelative();
    world.Steps(30);
    EXPECT_EQ(world.box->localPosition(), glm::vec3(1, 22, 3));
    EXPECT_EQ(world.box->localScale(), glm::vec3(1.5f));
}

TEST(TweenKinds, FillStaysWithinZeroAndOneEvenWhenTheEaseOvershoots) {
    TweenWorld world;
    // From 0.5 to 1 the overshoot at the midpoint would reach about 0.5 + 0.5 * 1.0877 = 1.044 if
    // nothing held it back.
    float fill = 0.5f, highest = 0.0f;
    world.tweens()
        .Fill(world.box, [&] { return fill; }, [&](float f) { fill = f; }, 1.0f, 1.0f)
        .SetEase(Ease::OutBack)
        .OnUpdate([&] { highest = std::max(highest, fill); });
    world.Steps(60);
    // Exactly 1 shows two things: the ease did reach the upper limit, and no value above it ever
    // got to the setter.
    EXPECT_EQ(highest, 1.0f);
    EXPECT_EQ(fill, 1.0f);
}

TEST(TweenKinds, RefusesBadInputWithAnError) {
    TweenWorld world;
    LogCapture log;
    TweenManager& tw = world.tweens();
    // Each of these four yields a dead handle and one error: a null node, a null variable, a
    // negative duration and empty accessors.
    EXPECT_FALSE(tw.LocalMove(nullptr, {1, 1, 1}, 1.0f).IsAlive());
    EXPECT_FALSE(tw.To(static_cast<float*>(nullptr), 1.0f, 1.0f).IsAlive());
    EXPECT_FALSE(tw.Scale(world.box, 2.0f, -1.0f).IsAlive());
    EXPECT_FALSE(tw.To<float>(nullptr, nullptr, 1.0f, 1.0f).IsAlive());
    float value = 0.0f;
    Tween ok = tw.To(&value, 1.0f, 1.0f);
    // Three more errors: zero loops, a negative delay and an ease outside the known ones. The
    // chain goes on after a refused setting, so each of them is reported.
    ok.SetLoops(0).SetDelay(-2.0f).SetEase(Ease(200));
    // The eighth error comes from the link to the scene's root; the tween itself is valid.
    tw.Scale(world.box, 2.0f, 1.0f).SetLink(&world.scene.root());
    EXPECT_EQ(log.errors.size(), 8u);
    // 60 frames are just enough for the plain tween of one second with no delay and a single pass.
    world.Steps(60);
    EXPECT_EQ(value, 1.0f);  // the bad settings were ignored, not half-applied
}

}  // namespace
}  // namespace wm::test
