// Lifecycle order: creation, first activation, frames, enable switches, destroy, pause and quit.
#include <algorithm>

#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"

namespace wm::test {
namespace {

using Lines = std::vector<std::string>;

// Records lifecycle callbacks in a journal and compares the exact order after each change to the
// tree. Members are built in order: journal, engine, then the active scene, which needs the
// engine; teardown runs in reverse. Most tests settle the tree with one step, clear the journal,
// act, step again and compare. Updates are counted by the recorder but reach the journal only when
// logUpdates is set.
struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));
};

TEST_F(LifecycleTest, CreationThenStartBeforeFirstUpdateParentFirst) {
    Node* parent = scene.CreateNode("parent");
    parent->AddComponent<Recorder>(&journal, "p");
    Node* child = parent->AddChild("child");
    child->AddComponent<Recorder>(&journal, "c")->logUpdates = true;
    // Awake and OnEnable run inside AddComponent when the node is active, so the order follows the
    // calls above.
    EXPECT_EQ(journal.lines, (Lines{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    journal.Clear();
    engine.StepFixed();
    // All pending Starts run before the first Update. The parent updates too, but logs nothing
    // because its logUpdates is off.
    EXPECT_EQ(journal.lines, (Lines{"p.Start", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveNodeWakesOnlyWhenActivated) {
    Node* n = scene.CreateNode("n");
    // Switched off before the component is added; otherwise Awake would run at once.
    n->SetActive(false);
    auto* r = n->AddComponent<Recorder>(&journal, "r");
    engine.StepFixed();
    EXPECT_TRUE(journal.lines.empty());
    n->SetActive(true);
    engine.StepFixed();
    EXPECT_EQ(journal.lines, (Lines{"r.Awake", "r.OnEnable", "r.Start"}));
    EXPECT_EQ(r->updates, 1);
}

TEST_F(LifecycleTest, AnAwakeThatSwitchesTheSceneOffLeavesTheRestAsleep) {
    class Halter : public Component {
        WM_COMPONENT(Halter)
    public:
        // Switches off the whole scene from inside the wake-up pass, while later components are
        // still waiting their turn.
        void Awake() override { node()->scene()->root().SetActive(false); }
    };
    auto built = std::make_unique<Scene>("Built");
    // With the root off, components added below do not wake while the tree is being built.
    built->root().SetActive(false);
    Node* first = built->CreateNode("first");
    // Added ahead of the recorder on the same node, so the test also covers components that come
    // later on the node that stopped the scene.
    first->AddComponent<Halter>();
    first->AddComponent<Recorder>(&journal, "sameNode");
    first->AddChild("child")->AddComponent<Recorder>(&journal, "child");
    built->CreateNode("later")->AddComponent<Recorder>(&journal, "later");
    Scene& live = engine.SetActiveScene(std::move(built));
    engine.StepFixed();
    // The message is evaluated only if the check fails, when there is a first line to read.
    EXPECT_TRUE(journal.lines.empty()) << journal.lines.front();
    EXPECT_FALSE(live.Find("later")->activeInHierarchy());
    EXPECT_FALSE(live.Find("first/child")->activeInHierarchy());
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenFirstAndStopsUpdates) {
    Node* parent = scene.CreateNode("parent");
    parent->AddComponent<Recorder>(&journal, "p");
    auto* c = parent->AddChild("child")->AddComponent<Recorder>(&journal, "c");
    engine.StepFixed();
    journal.Clear();
    parent->SetActive(false);
    EXPECT_EQ(journal.lines, (Lines{"c.OnDisable", "p.OnDisable"}));
    EXPECT_FALSE(c->node()->activeInHierarchy());
    // Only the parent's switch changed. The child keeps its own flag, which is why it comes back
    // with the parent below.
    EXPECT_TRUE(c->node()->activeSelf());
    int before = c->updates;
    engine.StepFixed();
    EXPECT_EQ(c->updates, before);
    journal.Clear();
    parent->SetActive(true);
    engine.StepFixed();
    // Awake and Start never repeat.
    EXPECT_EQ(journal.lines, (Lines{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentSwitch) {
    auto* r = scene.CreateNode("n")->AddComponent<Recorder>(&journal, "r");
    // Disabled after Awake and OnEnable but before any frame, so Start is held back until the
    // component is enabled again.
    r->SetEnabled(false);
    engine.StepFixed();
    EXPECT_EQ(journal.lines, (Lines{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    engine.StepFixed();
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(journal.lines.back(), "r.Start");
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
    class Killer : public Component {
        WM_COMPONENT(Killer)
    public:
        Node* victim = nullptr;
        void Update(float) override {
            // Destroy only queues the node. The pointer is cleared afterwards so that the next
            // Update does not use a node that no longer exists.
            if (victim) Engine::Get().Destroy(victim);
            victim = nullptr;
        }
    };
    Node* parent = scene.CreateNode("parent");
    parent->AddComponent<Recorder>(&journal, "p");
    auto* c = parent->AddChild("child")->AddComponent<Recorder>(&journal, "c");
    Ref<Recorder> ref(c);
    Ref<Node> parentRef(parent);
    // The killer updates first, the victim still updates in the same frame.
    auto* killer = scene.CreateNode("killer")->AddComponent<Killer>();
    // Updates follow sibling order; as first sibling, the killer queues the victim before the
    // victim's own Update.
    killer->node()->SetAsFirstSibling();
    engine.StepFixed();
    killer->victim = parent;
    c->logUpdates = true;  // the component is gone after the frame: count its updates in the journal
    journal.Clear();
    engine.StepFixed();
    // The subtree is first disabled as a whole, children first, and only then destroyed in the
    // same order.
    EXPECT_EQ(journal.lines, (Lines{"c.Update", "c.LateUpdate", "c.OnDisable", "p.OnDisable", "c.OnDestroy", "p.OnDestroy"}))
        << "still alive during the frame that destroyed it";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(scene.Find("parent"), nullptr);
}

TEST_F(LifecycleTest, PauseAndQuitReachEveryLiveComponentOnce) {
    scene.CreateNode("a")->AddComponent<Recorder>(&journal, "a");
    Node* off = scene.CreateNode("off");
    off->AddComponent<Recorder>(&journal, "off");
    // It woke while active and was then switched off, so it must get neither pause nor quit.
    off->SetActive(false);
    engine.persistentScene().CreateNode("keep")->AddComponent<Recorder>(&journal, "k");
    engine.StepFixed();
    journal.Clear();
    engine.Pause(true);
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    engine.Quit();
    // Repeated Pause(true) and Quit calls add nothing, and the persistent scene is notified before
    // the active one.
    EXPECT_EQ(journal.lines, (Lines{"k.Pause", "a.Pause", "k.Resume", "a.Resume", "k.Quit", "a.Quit"}));
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsNode) {
    Node* n = scene.CreateNode("n");
    auto* r = n->AddComponent<Recorder>(&journal, "r");
    engine.StepFixed();
    journal.Clear();
    engine.Destroy(r);
    // Lookup skips the component as soon as it is queued, though its OnDisable and OnDestroy run
    // only in the next step.
    EXPECT_EQ(n->GetComponent<Recorder>(), nullptr) << "a component queued for destroy is not found any more";
    engine.StepFixed();
    EXPECT_EQ(journal.lines, (Lines{"r.OnDisable", "r.OnDestroy"}));
    EXPECT_TRUE(n->components().empty());
    EXPECT_EQ(scene.Find("n"), n);
}

TEST_F(LifecycleTest, ANodeMovedToAnotherSceneUpdatesOnceAFrameThere) {
    Node* keep = engine.persistentScene().CreateNode("keep");
    auto* r = keep->AddChild("r")->AddComponent<Recorder>(&journal, "r");
    engine.StepFixed();
    Node* target = scene.CreateNode("target");
    // Moves the node from the persistent scene into the active one, with its component already
    // started.
    r->node()->SetParent(target);
    engine.StepFixed();
    // One update per frame makes 2; a node still listed in its old scene as well would reach 3.
    EXPECT_EQ(r->updates, 2);
    // The former parent goes, and the moved node must not go with it.
    Engine::Get().Destroy(keep);
    engine.StepFixed();
    EXPECT_EQ(r->updates, 3);
    Ref<Recorder> alive(r);
    r->logUpdates = true;
    journal.Clear();
    scene.Unload();
    engine.StepFixed();
    EXPECT_FALSE(alive);
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "r.Update"), 0) << "an unloaded scene updates no more";
}

}  // namespace
}  // namespace wm::test
