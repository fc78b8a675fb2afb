// Signal: slots run in connection order, a destroyed owner's slot is dropped,
// and slots may disconnect, connect, fire again or destroy the signal while a
// fire is running.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace wm::test {
namespace {

using Lines = std::vector<std::string>;

// An owner whose destruction the test controls.
struct Owner : Object {
    // Ends the owner's life as far as the signal is concerned, while the object stays in its map
    // and its address remains valid.
    void Kill() { Expire(); }
};

// The state a case works on: the signal, the log its slots write, and the connections and owners
// by name. Slots get the harness as an argument, so they can change any of it in the middle of a
// fire.
struct Harness {
    using Then = std::function<void(Harness&, int)>;

    // Held by pointer so that a slot can destroy the signal while it is firing.
    std::unique_ptr<Signal<int>> signal = std::make_unique<Signal<int>>();
    Lines log;
    std::map<std::string, Connection> links;
    // A map keeps its elements in place as it grows, so the owner addresses given to the signal
    // stay good.
    std::map<std::string, Owner> owners;

    // Connects a slot that logs "<name><arg>" and then runs `then`.
    void Listen(const std::string& name, Then then = {}, const std::string& owner = "") {
        // The name and the follow-up are captured by value, because the slot outlives this call.
        // It logs before it runs the follow-up, so a nested fire shows up after the line of the
        // slot that caused it.
        auto slot = [this, name, then](int v) {
            log.push_back(name + std::to_string(v));
            if (then) then(*this, v);
        };
        links[name] = owner.empty() ? signal->Connect(slot) : signal->Connect(&owners[owner], slot);
    }
    void Fire(int v) {
        // The signal may be gone by now if a slot has reset it.
        if (signal) signal->Fire(v);
    }
};

struct Case {
    const char* name;
    std::function<void(Harness&)> run;
    Lines expected;
};

// Each expected line is a slot's name followed by the value fired: "b2" means that b was called
// with 2.
const Case kCases[] = {
    // Order
    {"FiresInConnectionOrder",
     [](Harness& h) {
         h.Listen("a"), h.Listen("b"), h.Listen("c");
         h.Fire(1);
     },
     {"a1", "b1", "c1"}},
    {"AJoinerAfterALeaverGoesLast",
     [](Harness& h) {
         // The joiner must not take the place b left free; it goes behind c.
         h.Listen("a"), h.Listen("b"), h.Listen("c");
         h.links["b"].Disconnect();
         h.Listen("d");
         h.Fire(1);
     },
     {"a1", "c1", "d1"}},
    {"ANestedFireRunsAllSlotsBeforeTheOuterGoesOn",
     [](Harness& h) {
         h.Listen("a", [](Harness& hh, int v) {
             // The check on 1 ends the recursion. Fire 1 calls a, which fires 2 through a and b,
             // and only then does the outer fire reach b: a1, a2, b2, b1.
             if (v == 1) hh.Fire(2);
         });
         h.Listen("b");
         h.Fire(1);
     },
     {"a1", "a2", "b2", "b1"}},
    // Owners
    {"ADestroyedOwnersSlotIsNotCalled",
     [](Harness& h) {
         h.Listen("a", {}, "A"), h.Listen("b", {}, "B"), h.Listen("c");
         h.owners["A"].Kill();
         h.Fire(1);
         // A dead owner's slot also drops out of the count: two of three remain.
         h.log.push_back("count" + std::to_string(h.signal->ConnectionCount()));
     },
     {"b1", "c1", "count2"}},
    {"DisconnectOwnerDropsAllItsSlots",
     [](Harness& h) {
         h.Listen("a", {}, "A"), h.Listen("b", {}, "B"), h.Listen("c", {}, "A");
         h.signal->DisconnectOwner(&h.owners["A"]);
         h.Fire(1);
     },
     {"b1"}},
    {"AnOwnerDestroyedByAnEarlierSlotIsSkippedInThatFire",
     [](Harness& h) {
         h.Listen("a", [](Harness& hh, int) { hh.owners["B"].Kill(); });
         h.Listen("b", {}, "B");
         h.Listen("c");
         h.Fire(1);
     },
     {"a1", "c1"}},
    // Changes during a fire
    {"ASlotDisconnectsItself",
     [](Harness& h) {
         h.Listen("a", [](Harness& hh, int) { hh.links["a"].Disconnect(); });
         h.Listen("b");
         h.Fire(1), h.Fire(2);
     },
     {"a1", "b1", "b2"}},
    {"ASlotDisconnectsALaterOneWhichIsNotCalled",
     [](Harness& h) {
         // The link is looked up when the slot runs, so it finds c although c is connected after
         // a.
         h.Listen("a", [](Harness& hh, int) { hh.links["c"].Disconnect(); });
         h.Listen("b"), h.Listen("c");
         h.Fire(1), h.Fire(2);
     },
     {"a1", "b1", "a2", "b2"}},
    {"ASlotDisconnectsAnEarlierOne",
     [](Harness& h) {
         h.Listen("a");
         h.Listen("b", [](Harness& hh, int) { hh.links["a"].Disconnect(); });
         h.Fire(1), h.Fire(2);
     },
     {"a1", "b1", "b2"}},
    {"ASlotDisconnectsEveryone",
     [](Harness& h) {
         h.Listen("a", [](Harness& hh, int) { hh.signal->DisconnectAll(); });
         h.Listen("b");
         h.Fire(1), h.Fire(2);
     },
     {"a1"}},
    {"ASlotConnectedDuringAFireWaitsForTheNext",
     [](Harness& h) {
         h.Listen("a", [](Harness& hh, int v) {
             // Connects d in the first fire only; that fire does not reach it, and the second
             // calls it last.
             if (v == 1) hh.Listen("d");
         });
         h.Listen("b");
         h.Fire(1), h.Fire(2);
     },
     {"a1", "b1", "a2", "b2", "d2"}},
    {"ASlotDestroysTheSignal",
     [](Harness& h) {
         // The running fire must stop without touching the destroyed signal, so b is not called.
         // The handle to b outlives the signal and then reports that it is not connected.
         h.Listen("a", [](Harness& hh, int) { hh.signal.reset(); });
         h.Listen("b");
         h.Fire(1), h.Fire(2);
         h.log.push_back(h.links["b"].Connected() ? "b still connected" : "b gone");
     },
     {"a1", "b gone"}},
    {"AScopedConnectionEndsWithItsScope",
     [](Harness& h) {
         {
             ScopedConnection scoped = h.signal->Connect([&h](int v) { h.log.push_back("s" + std::to_string(v)); });
             h.Fire(1);
         }
         h.Listen("a");
         h.Fire(2);
     },
     {"s1", "a2"}},
};

class SignalCases : public ::testing::TestWithParam<Case> {};

TEST_P(SignalCases, CallsWhatTheCaseExpects) {
    Harness h;
    GetParam().run(h);
    EXPECT_EQ(h.log, GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Signal, SignalCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The owner is a real component destroyed through the scene: its slot ends with
// the frame's flush.
class Listener : public Component {
    WM_COMPONENT(Listener)
public:
    Listener(Signal<int>* signal, Lines* log) : signal_(signal), log_(log) {}
    void Awake() override {
        // The returned connection is dropped, which does not disconnect the slot. Passing this as
        // the owner is what ends it, and the slot needs that because it uses the component's node
        // and log.
        signal_->Connect(this, [this](int v) { log_->push_back(node()->name() + std::to_string(v)); });
    }

private:
    Signal<int>* signal_;
    Lines* log_;
};

TEST(SignalOwner, AComponentDestroyedThroughTheSceneIsDisconnected) {
    // Signal and log are declared before the engine, so they outlive the component that is still
    // in the scene at teardown.
    Signal<int> signal;
    Lines log;
    Engine engine;
    Scene& scene = engine.SetActiveScene(std::make_unique<Scene>("Main"));
    Node* first = scene.CreateNode("first");
    first->AddComponent<Listener>(&signal, &log);
    scene.CreateNode("second")->AddComponent<Listener>(&signal, &log);
    signal.Fire(1);
    scene.Destroy(first);
    engine.StepFixed();
    signal.Fire(2);
    EXPECT_EQ(log, (Lines{"first1", "second1", "second2"}));
    EXPECT_EQ(signal.ConnectionCount(), 1u);
}

}  // namespace
}  // namespace wm::test
