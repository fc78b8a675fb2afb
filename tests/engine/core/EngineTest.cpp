// Frame loop: phase order, time scale, clock advance, scene switches and background loads.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"

namespace wm::test {
namespace {

using Lines = std::vector<std::string>;

// Drives the engine frame by frame and checks what each step did. A system that journals its
// callbacks shows the phase order beside a component's own lines; other tests read the time
// values, the active scene or a load handle between steps. Scene builders registered by name run
// later, during steps, and may need several passes before they report that they are done.
struct PhaseSpy : EngineSystem {
    Journal* journal;
    explicit PhaseSpy(Journal* j) : journal(j) {}
    void BeforeUpdate(Engine&) override { journal->Add("sys", "Before"); }
    void AfterUpdate(Engine&) override { journal->Add("sys", "After"); }
    void EndOfFrame(Engine&) override { journal->Add("sys", "End"); }
    void Render(Engine&) override { journal->Add("sys", "Render"); }
    void OnPause(Engine&, bool p) override { journal->Add("sys", p ? "Pause" : "Resume"); }
    void OnQuit(Engine&) override { journal->Add("sys", "Quit"); }
};

TEST(EngineTest, OneFrameRunsItsPhasesInOrder) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    PhaseSpy spy(&journal);
    engine.AddSystem(&spy);
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));
    auto* r = scene.CreateNode("n")->AddComponent<Recorder>(&journal, "r");
    r->logUpdates = true;
    // Drops the Awake and OnEnable lines written while the component was added, leaving just the
    // frame's own.
    journal.Clear();
    engine.StepFixed();
    EXPECT_EQ(journal.lines,
              (Lines{"sys.Before", "r.Start", "r.Update", "sys.After", "r.LateUpdate", "sys.End", "sys.Render"}));
    journal.Clear();
    engine.Pause(true);
    engine.Quit();
    // Components hear of pause and quit before the systems do.
    EXPECT_EQ(journal.lines, (Lines{"r.Pause", "sys.Pause", "r.Quit", "sys.Quit"}));
    // The spy is declared after the engine and so is destroyed first; it has to be taken out
    // before the engine's teardown.
    engine.RemoveSystem(&spy);
}

TEST(EngineTest, TimeScaleScalesGameTimeButNotTheClock) {
    Engine engine;
    engine.clock.SetText("2026-03-01 10:00:00");
    engine.time.timeScale = 2.0f;
    // 600 fixed steps make 10 unscaled seconds, so one step is 1/60 s. At scale 2 game time
    // reaches 20 s, while the clock follows the unscaled 10.
    for (int i = 0; i < 600; ++i) engine.StepFixed();
    EXPECT_EQ(engine.time.frameCount, 600);
    EXPECT_NEAR(engine.time.unscaledTime, 10.0, 1e-3);
    EXPECT_NEAR(engine.time.time, 20.0, 1e-3);
    EXPECT_EQ(engine.clock.NowText(), "2026-03-01 10:00:10");
    engine.time.timeScale = 0.0f;
    engine.StepFixed();
    EXPECT_EQ(engine.time.deltaTime, 0.0f);
}

TEST(EngineTest, LongStallIsClamped) {
    Engine engine;
    engine.Step(5.0f);
    EXPECT_FLOAT_EQ(engine.time.deltaTime, engine.time.maximumDeltaTime);
    engine.Step(-1.0f);
    EXPECT_EQ(engine.time.deltaTime, 0.0f) << "a clock going backwards never runs time backwards";
}

TEST(EngineTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    engine.RegisterScene("Launch", [&](Scene& s) {
        s.CreateNode("logo")->AddComponent<Recorder>(&journal, "launch");
        return true;
    });
    engine.RegisterScene("UI", [&](Scene& s) {
        s.CreateNode("hud")->AddComponent<Recorder>(&journal, "ui");
        return true;
    });
    // This only queues the switch; the scene becomes active during the next step.
    engine.LoadScene("Launch");
    engine.StepFixed();
    ASSERT_EQ(engine.activeScene()->name(), "Launch");
    engine.StepFixed();
    journal.Clear();
    engine.LoadScene("UI");
    engine.StepFixed();
    EXPECT_EQ(engine.activeScene()->name(), "UI");
    // The old scene is torn down before the new one wakes. There is no ui.Start yet, because the
    // switch comes after this frame's Start and Update phases.
    EXPECT_EQ(journal.lines, (Lines{"launch.OnDisable", "launch.OnDestroy",
                                    "ui.Awake", "ui.OnEnable"}));
    engine.LoadScene("Nowhere");  // logged, ignored
    engine.StepFixed();
    EXPECT_EQ(engine.activeScene()->name(), "UI");
}

TEST(EngineTest, BackgroundLoadWaitsForActivationAndForSlowBuilders) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    int passes = 0;
    engine.RegisterScene("UI", [&](Scene& s) {
        // Returning false asks for another pass in a later frame. Passes 1 and 2 return false and
        // pass 3 builds the node, which matches the three steps below.
        if (++passes < 3) return false;  // three frames of work
        s.CreateNode("hud")->AddComponent<Recorder>(&journal, "ui");
        return true;
    });
    auto load = engine.LoadSceneAsync("UI");
    // With activation held back, progress stops at 0.9 once the builder is done, and isDone stays
    // false until the flag is set again.
    load->allowSceneActivation = false;
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_LT(load->progress, 0.9f);
    engine.StepFixed();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    for (int i = 0; i < 5; ++i) engine.StepFixed();
    EXPECT_FALSE(load->isDone);
    EXPECT_TRUE(journal.lines.empty()) << "nothing in a held-back scene wakes";
    EXPECT_EQ(engine.activeScene(), nullptr);
    load->allowSceneActivation = true;
    engine.StepFixed();
    EXPECT_TRUE(load->isDone);
    ASSERT_NE(engine.activeScene(), nullptr);
    EXPECT_EQ(engine.activeScene()->name(), "UI");
    EXPECT_EQ(journal.lines, (Lines{"ui.Awake", "ui.OnEnable"}));
    // Start waits for the first full frame after activation.
    engine.StepFixed();
    EXPECT_EQ(journal.lines.back(), "ui.Start");
}

TEST(EngineTest, RandomIsReproducibleAndInRange) {
    Random a(42), b(42);
    // Both generators must be called in the same order, an int and then a float, or their
    // sequences drift apart. Int ranges leave out the upper bound; float ranges may reach it.
    for (int i = 0; i < 1000; ++i) {
        int x = a.Range(3, 9);
        ASSERT_EQ(x, b.Range(3, 9));
        ASSERT_GE(x, 3);
        ASSERT_LT(x, 9);
        float f = a.Range(-1.5f, 2.5f);
        ASSERT_EQ(f, b.Range(-1.5f, 2.5f));
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
    }
    // An empty or reversed range returns its lower argument instead of failing.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    Random c(43);
    int same = 0;
    Random d(42);
    // Counts equal draws from seeds 43 and 42. With a million possible values, chance matches
    // should be close to none in 100 draws.
    for (int i = 0; i < 100; ++i) same += c.Range(0, 1000000) == d.Range(0, 1000000);
    EXPECT_LT(same, 5);
}

}  // namespace
}  // namespace wm::test
