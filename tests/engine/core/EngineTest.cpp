// Frame loop: phase order, time scale, clock advance, scene switches and background loads.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"

namespace wm::test {
namespace {

using Lines = std::vector<std::string>;

// Writes one journal line per engine callback, so a test can compare the order of calls as a list.
// The journal is borrowed and must outlive the spy.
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
    // Drops what the recorder noted while it was set up, so the list below holds this one frame
    // alone.
    journal.Clear();
    engine.StepFixed();
    // Start comes just before the component's first Update, inside the frame and after the
    // systems' BeforeUpdate. AfterUpdate falls between Update and LateUpdate.
    EXPECT_EQ(journal.lines,
              (Lines{"sys.Before", "r.Start", "r.Update", "sys.After", "r.LateUpdate", "sys.End", "sys.Render"}));
    journal.Clear();
    engine.Pause(true);
    engine.Quit();
    // Components hear of a pause or a quit before the systems do.
    EXPECT_EQ(journal.lines, (Lines{"r.Pause", "sys.Pause", "r.Quit", "sys.Quit"}));
    // The spy is declared after the engine and so is destroyed first; it has to be taken out while
    // it still exists.
    engine.RemoveSystem(&spy);
}

// A system of a given slot that notes each phase it is called in under its name.
struct SlotSpy : EngineSystem {
    Journal* journal;
    std::string name;
    SystemSlot mySlot;
    SlotSpy(Journal* j, std::string n, SystemSlot s) : journal(j), name(std::move(n)), mySlot(s) {}
    SystemSlot slot() const override { return mySlot; }
    void BeforeUpdate(Engine&) override { journal->Add(name, "Before"); }
    void AfterUpdate(Engine&) override { journal->Add(name, "After"); }
    void EndOfFrame(Engine&) override { journal->Add(name, "End"); }
    void Render(Engine&) override { journal->Add(name, "Render"); }
    void OnPause(Engine&, bool) override { journal->Add(name, "Pause"); }
    void OnQuit(Engine&) override { journal->Add(name, "Quit"); }
};

// Systems run in the order of SystemSlot in every phase, however they were added; the unlisted
// ones and those sharing a slot keep the order they came in.
TEST(EngineTest, SystemsRunInTheOrderOfTheirSlotsWhateverTheOrderAdded) {
    struct Spec {
        const char* name;
        SystemSlot slot;
    };
    // The table stands in the expected running order, so the first add order below is the sorted
    // one and the others must be brought back to it.
    const std::vector<Spec> specs = {
        {"save", SystemSlot::SavedState}, {"render", SystemSlot::Renderer}, {"pictures", SystemSlot::PictureStudio},
        {"audio", SystemSlot::Audio},     {"input", SystemSlot::Input},     {"events", SystemSlot::UiEvents},
        {"host", SystemSlot::HostMessages}, {"tweens", SystemSlot::Tweens}, {"tweens2", SystemSlot::Tweens},
        {"nav", SystemSlot::Navigation},  {"probe", SystemSlot::Unlisted},  {"probe2", SystemSlot::Unlisted},
    };
    const Lines expectedNames = {"save",  "render", "pictures", "audio",   "input", "events",
                                 "host",  "tweens", "tweens2",  "nav",     "probe", "probe2"};
    // Indices into specs, in the order each case adds them (ties keep their relative order).
    const std::vector<std::vector<int>> addOrders = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {10, 9, 7, 6, 5, 4, 3, 2, 1, 0, 8, 11},  // listed ones in reverse, a probe first
        {7, 10, 4, 8, 0, 11, 6, 2, 9, 3, 5, 1},      // shuffled
    };
    for (const auto& order : addOrders) {
        Journal journal;
        Engine engine;
        // The engine is given plain pointers, so each spy is allocated on its own: growing the
        // vector moves the unique_ptrs but not the spies.
        std::vector<std::unique_ptr<SlotSpy>> spies;
        for (int i : order) {
            spies.push_back(std::make_unique<SlotSpy>(&journal, specs[std::size_t(i)].name, specs[std::size_t(i)].slot));
            engine.AddSystem(spies.back().get());
        }
        // Were the spy entered twice, its lines would appear twice in each phase and the
        // comparison below would fail.
        engine.AddSystem(spies.front().get());  // a second add changes nothing
        engine.StepFixed();
        engine.Pause(true);
        engine.Quit();
        Lines expected;
        // Phases are the outer loop because all systems finish one phase before the next begins: 6
        // phases times 12 names make 72 lines.
        for (const char* phase : {"Before", "After", "End", "Render", "Pause", "Quit"})
            for (const std::string& name : expectedNames) expected.push_back(name + "." + phase);
        EXPECT_EQ(journal.lines, expected) << "add order starts with " << specs[std::size_t(order[0])].name;
        for (auto& spy : spies) engine.RemoveSystem(spy.get());
    }
}

TEST(EngineTest, TimeScaleScalesGameTimeButNotTheClock) {
    Engine engine;
    engine.clock.SetText("2026-03-01 10:00:00");
    engine.time.timeScale = 2.0f;
    // 600 steps make 10 real seconds, so a fixed step is 1/60 s. At scale 2 game time reaches 20
    // s, while the clock goes from 10:00:00 to 10:00:10.
    for (int i = 0; i < 600; ++i) engine.StepFixed();
    EXPECT_EQ(engine.time.frameCount, 600);
    EXPECT_NEAR(engine.time.unscaledTime, 10.0, 1e-3);
    EXPECT_NEAR(engine.time.time, 20.0, 1e-3);
    EXPECT_EQ(engine.clock.NowText(), "2026-03-01 10:00:10");
    // Scale 0 freezes game time: the step still runs, but its deltaTime is exactly zero.
    engine.time.timeScale = 0.0f;
    engine.StepFixed();
    EXPECT_EQ(engine.time.deltaTime, 0.0f);
}

TEST(EngineTest, LongStallIsClamped) {
    Engine engine;
    // Step takes real seconds. With the time scale left alone, deltaTime shows the clamped step
    // itself.
    engine.Step(5.0f);
    EXPECT_FLOAT_EQ(engine.time.deltaTime, engine.time.maximumDeltaTime);
    engine.Step(-1.0f);
    EXPECT_EQ(engine.time.deltaTime, 0.0f) << "a clock going backwards never runs time backwards";
}

TEST(EngineTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    // A scene builder fills the scene it is handed and returns true once it is complete; false
    // asks to be called again in a later frame.
    engine.RegisterScene("Launch", [&](Scene& s) {
        s.CreateNode("logo")->AddComponent<Recorder>(&journal, "launch");
        return true;
    });
    engine.RegisterScene("UI", [&](Scene& s) {
        s.CreateNode("hud")->AddComponent<Recorder>(&journal, "ui");
        return true;
    });
    engine.LoadScene("Launch");
    engine.StepFixed();
    ASSERT_EQ(engine.activeScene()->name(), "Launch");
    // Gives the launch scene a frame of its own before the journal is cleared, so that only the
    // lines of the switch are compared.
    engine.StepFixed();
    journal.Clear();
    engine.LoadScene("UI");
    engine.StepFixed();
    EXPECT_EQ(engine.activeScene()->name(), "UI");
    // The old scene is torn down completely before the new one wakes. There is no ui.Start yet,
    // because the switch comes after this frame's updates.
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
        // The builder is called once a frame: calls 1 and 2 return false and call 3 creates the
        // node, which is why progress stays below 0.9 for two steps and reaches it on the third.
        if (++passes < 3) return false;  // three frames of work
        s.CreateNode("hud")->AddComponent<Recorder>(&journal, "ui");
        return true;
    });
    auto load = engine.LoadSceneAsync("UI");
    // Has to be set before the scene is complete, or the load would switch to it without waiting.
    load->allowSceneActivation = false;
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_LT(load->progress, 0.9f);
    engine.StepFixed();
    // 0.9 means built but not activated. The load stays there for as long as activation is held
    // back.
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
    // Both generators must make the same calls in the same order, since each draw moves the state
    // on. The integer range leaves out its upper end, so 9 never comes; the float check allows 2.5
    // itself.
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
    // An empty or reversed range gives its first argument instead of failing.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    Random c(43);
    int same = 0;
    Random d(42);
    // Neighbouring seeds must give unrelated sequences. With a million possible values, 100 pairs
    // should hardly ever match, so a limit of 5 leaves ample room for chance.
    for (int i = 0; i < 100; ++i) same += c.Range(0, 1000000) == d.Range(0, 1000000);
    EXPECT_LT(same, 5);
}

}  // namespace
}  // namespace wm::test
