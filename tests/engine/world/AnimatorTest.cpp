// Animator: transitions on integer conditions and exit times, events once per clip pass, resets.
#include <memory>

#include "WorldFixture.h"
#include "engine/world/Animator.h"

namespace wm::test {
namespace {

// A building's controller: idle loop with a step event; "state" 2 sinks, swaps and rises the
// model once and returns to idle; "state" above 4 from anywhere shows it caught; below 0 breaks.
std::shared_ptr<AnimatorController> BuildingController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("state", 0);
    c->AddState("Idle", {"idle", 1.0f, true, {{0.5f, "Step"}}});
    c->AddState("Reform", {"reform", 0.6f, false, {{0.6f, "Rise"}, {0.0f, "Sink"}, {0.3f, "Swap"}}});
    c->AddState("Caught", {"caught", 2.0f, true, {}});
    c->AddState("Broken", {"broken", 1.0f, true, {}});
    c->AddTransition("Idle", "Reform", {{"state", AnimatorConditionMode::Equals, 2}});
    c->AddTransition("Reform", "Idle", {}, true, 1.0f);
    c->AddTransition("", "Caught", {{"state", AnimatorConditionMode::Greater, 4}});
    c->AddTransition("Caught", "Idle", {{"state", AnimatorConditionMode::Less, 5}, {"state", AnimatorConditionMode::NotEqual, -1}});
    c->AddTransition("", "Broken", {{"state", AnimatorConditionMode::Less, 0}});
    return c;
}

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        animator = Make("building")->AddComponent<Animator>(BuildingController());
        for (const char* name : {"Step", "Sink", "Swap", "Rise"})
            animator->SetEventHandler(name, [this](const AnimationEvent& e) { events.push_back(e.functionName); });
    }
    int Count(const std::string& name) const { return int(std::count(events.begin(), events.end(), name)); }

    Animator* animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, TransitionsFollowTheIntegerParameter) {
    struct Step {
        int value;       // set before the frames
        int frames;
        const char* state;  // expected afterwards
    } script[] = {
        {0, 1, "Idle"},
        {2, 1, "Reform"},    // set during Update, taken the same frame
        {2, 30, "Reform"},   // 0.5 s of a 0.6 s clip
        {0, 10, "Idle"},     // its exit time returns it to idle
        {7, 1, "Caught"},    // from any state
        {6, 5, "Caught"},    // does not re-enter itself
        {-1, 1, "Broken"},   // Caught -> Idle needs state != -1; the any-state transition wins
        {3, 1, "Broken"},    // nothing leads out of Broken
    };
    for (const auto& s : script) {
        animator->SetInteger("state", s.value);
        Frames(s.frames);
        EXPECT_EQ(animator->currentStateName(), s.state) << "after state = " << s.value;
        EXPECT_EQ(animator->GetInteger("state"), s.value);
    }
    EXPECT_EQ(animator->parameterCount(), 1);
}

TEST_F(AnimatorTest, LoopEventsFireOncePerPassAtAnyRate) {
    // 10 s of a 1 s loop with an event at 0.5 s: ten passes, whatever the step per frame.
    for (float speed : {1.0f, 0.37f, 7.0f, 30.0f, 200.0f}) {
        SCOPED_TRACE(speed);
        animator->Play("Idle");
        events.clear();
        animator->speed = speed;
        int frames = int(std::lround(10.0f / speed * 60.0f));
        Frames(frames);
        float played = float(frames) / 60.0f * speed;
        EXPECT_EQ(Count("Step"), int(std::floor(played - 0.5f)) + 1);
        EXPECT_NEAR(animator->normalizedTime(), played, 1e-2f * played);
    }
}

TEST_F(AnimatorTest, OneShotClipFiresEachEventOnceInTimeOrder) {
    for (float speed : {1.0f, 0.25f, 10.0f}) {
        SCOPED_TRACE(speed);
        animator->speed = speed;
        animator->SetInteger("state", 2);
        Frames(1);
        ASSERT_EQ(animator->currentStateName(), "Reform");
        animator->SetInteger("state", 0);
        events.clear();
        FramesUntil([&] { return animator->currentStateName() == "Idle"; }, 600);
        Frames(2);
        std::vector<std::string> reform(events.begin(), events.begin() + std::min<std::size_t>(events.size(), 3));
        EXPECT_EQ(reform, (std::vector<std::string>{"Sink", "Swap", "Rise"}));
        EXPECT_EQ(Count("Sink") + Count("Swap") + Count("Rise"), 3);
    }
}

TEST_F(AnimatorTest, AHandlerThatSwitchesStateCutsTheRestOfThePass) {
    animator->SetEventHandler("Swap", [this](const AnimationEvent&) {
        events.push_back("Swap");
        animator->Play("Broken");
    });
    animator->speed = 60.0f;  // the whole clip passes in one frame
    animator->Play("Reform");
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Sink", "Swap"}));
    EXPECT_EQ(animator->currentStateName(), "Broken");
}

TEST_F(AnimatorTest, ReEnablingStartsOverUnlessTheStateIsKept) {
    animator->SetInteger("state", 7);
    Frames(3);
    ASSERT_EQ(animator->currentStateName(), "Caught");
    animator->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(animator->currentStateName(), "Caught");  // paused while off
    animator->SetEnabled(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("state"), 0);

    animator->keepStateOnDisable = true;
    animator->Play("Caught", 0.5f);
    animator->node()->SetActive(false);
    animator->node()->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Caught");
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, CopiesShareTheControllerButNotTheHandlers) {
    Node templ("template");
    auto* original = templ.AddComponent<Animator>(BuildingController());
    int calls = 0;
    original->SetEventHandler("Step", [&](const AnimationEvent&) { ++calls; });
    Node* copy = scene.Instantiate(templ);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_NE(copied, original);
    EXPECT_EQ(copied->controller(), original->controller());
    Frames(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copied->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, OwnedHandlersDieWithTheirOwner) {
    Node* other = Make("owner");
    auto* owner = other->AddComponent<Animator>();
    int calls = 0;
    animator->SetEventHandler("Step", [&](const AnimationEvent&) { ++calls; }, owner);
    Frames(60);
    EXPECT_EQ(calls, 1);
    Destroy(other);
    Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndIgnored) {
    LogCatcher log;
    animator->SetInteger("speed", 3);
    animator->Play("Flying");
    EXPECT_EQ(animator->GetInteger("speed"), 0);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(log.Contains("'speed'"));
    EXPECT_TRUE(log.Contains("'Flying'"));

    AnimatorController c;
    EXPECT_LT(c.AddState("zero", {"zero", 0.0f, true, {}}), 0);
    EXPECT_FALSE(c.AddTransition("nowhere", "zero", {}));
    EXPECT_TRUE(log.Contains("'zero'"));

    Animator bare;  // no controller: every call is harmless
    bare.SetInteger("state", 1);
    EXPECT_EQ(bare.parameterCount(), 0);
    EXPECT_EQ(bare.currentStateName(), "");
}

}  // namespace
}  // namespace wm::test
