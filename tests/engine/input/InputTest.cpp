// Input: one-frame Down/Up, queued taps, merged moves, touches, the back key and pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace wm {
namespace {

// Feeds raw pointer and key events into the input component between frames, then steps the engine
// and checks what the static queries report. Events wait in a queue until a frame starts, and a
// press and its release are spread over separate frames so that neither is lost. Each test gets a
// new engine from the fixture, which is built before the reference to its input component because
// members initialise in declaration order.
struct InputTest : ::testing::Test {
    Engine engine;
    Input& input = Input::Get();

    // What the primary-pointer queries say this frame, as "D", "H", "U" letters.
    static std::string Mouse() {
        std::string s;
        if (Input::GetMouseButtonDown(0)) s += 'D';
        if (Input::GetMouseButton(0)) s += 'H';
        if (Input::GetMouseButtonUp(0)) s += 'U';
        return s.empty() ? "-" : s;
    }
    std::vector<std::string> Frames(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            // Stepping comes before sampling, so the first entry is the frame that takes in the
            // events fed just before the call.
            engine.StepFixed();
            out.push_back(Mouse());
        }
        return out;
    }
};

using Strings = std::vector<std::string>;

TEST_F(InputTest, GetIsOnePersistentComponentPerEngine) {
    EXPECT_EQ(&Input::Get(), &input);
    Node* host = engine.persistentScene().Find("EventSystem");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetComponent<Input>(), &input);
    {
        // The second engine lives only in this block. While it exists Get() answers with its
        // component, and once it is destroyed Get() must go back to the first one.
        Engine other;
        EXPECT_NE(&Input::Get(), &input);
    }
    EXPECT_EQ(&Input::Get(), &input);
}

TEST_F(InputTest, EventsFedBetweenFramesShowFromTheNextFrame) {
    input.PointerDown({10, 20});
    EXPECT_EQ(Mouse(), "-") << "nothing changes before the frame starts";
    EXPECT_EQ(Frames(3), (Strings{"DH", "H", "H"}));
    input.PointerUp({15, 25});
    EXPECT_EQ(Frames(2), (Strings{"U", "-"}));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(15, 25));
}

TEST_F(InputTest, ATapInOneGapGivesADownFrameThenAnUpFrame) {
    input.Tap({100, 200});
    EXPECT_EQ(Frames(3), (Strings{"DH", "U", "-"}));
}

TEST_F(InputTest, TwoTapsInOneGapAreTwoFullClicks) {
    input.Tap({1, 1});
    input.Tap({2, 2});
    // The second press has to wait for the first release to get its own frame, so two taps take
    // four frames and the fifth is idle.
    EXPECT_EQ(Frames(5), (Strings{"DH", "U", "DH", "U", "-"}));
}

TEST_F(InputTest, TouchPhasesAndMergedMoves) {
    input.PointerDown({10, 10}, 3);
    engine.StepFixed();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

    input.PointerMove({20, 10}, 3);
    input.PointerMove({30, 15}, 3);
    engine.StepFixed();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, glm::vec2(30, 15));
    // The delta is measured from last frame's position: (30, 15) less (10, 10) is (20, 5),
    // although the last move alone was only (10, 5).
    EXPECT_EQ(t.deltaPosition, glm::vec2(20, 5)) << "two moves in one gap merge";

    engine.StepFixed();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(0));

    input.PointerUp({30, 15}, 3);
    engine.StepFixed();
    ASSERT_EQ(Input::touchCount(), 1) << "a lifted finger is still counted in its Ended frame";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.StepFixed();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Three events come out as two frames: the press alone at (0, 0), then the move and the release
// together. The final delta is 60, the sum of 50 from the move and 10 from the release.
TEST_F(InputTest, AMoveRightAfterThePressWaitsSoThePressPositionIsSeen) {
    input.PointerDown({0, 0});
    input.PointerMove({50, 0});
    input.PointerUp({60, 0});
    engine.StepFixed();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(0, 0));
    engine.StepFixed();
    // A move and the release after it may share a frame; the release keeps the whole travel.
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    EXPECT_EQ(t.position, glm::vec2(60, 0));
    EXPECT_EQ(t.deltaPosition, glm::vec2(60, 0));
}

TEST_F(InputTest, ThePrimaryPointerIsTheFirstPressed) {
    input.PointerDown({10, 10}, 0);
    input.PointerDown({90, 90}, 1);
    engine.StepFixed();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 10));
    input.PointerMove({95, 95}, 1);
    engine.StepFixed();
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 10)) << "the second finger does not move the mouse";
    input.PointerUp({10, 10}, 0);
    EXPECT_EQ(Frames(2), (Strings{"U", "-"})) << "the finger still down does not take over button 0";
    // Finger 0 has left the count after its Ended frame, so the one touch remaining is finger 1,
    // still down.
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, HoverMovesTheMouseWithoutPressing) {
    // No pointer event has arrived yet. The hover below is enough to make the mouse present, with
    // no press and no touch.
    EXPECT_FALSE(Input::mousePresent());
    input.PointerMove({40, 60});
    engine.StepFixed();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_TRUE(input.hoverMoved());
    EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 60));
    EXPECT_EQ(Mouse(), "-");
    EXPECT_EQ(Input::touchCount(), 0);
    engine.StepFixed();
    EXPECT_FALSE(input.hoverMoved());
}

// Both key events arrive in one gap, yet they are split over two frames just as a tap is. The
// third frame shows that the release also lasts one frame.
TEST_F(InputTest, TheBackKeyIsDownForOneFrameThenUp) {
    input.KeyDown(KeyCode::Escape);
    input.KeyUp(KeyCode::Escape);
    engine.StepFixed();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    engine.StepFixed();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    engine.StepFixed();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, PausingLiftsEveryFingerAndKey) {
    input.PointerDown({5, 5});
    input.KeyDown(KeyCode::Escape);
    engine.StepFixed();
    // No release is fed and no frame runs between pausing and resuming, so the "U" and the key
    // release seen next can only come from the pause itself. They must survive the resume until a
    // frame reports them.
    engine.Pause(true);
    engine.Pause(false);
    engine.StepFixed();
    EXPECT_EQ(Mouse(), "U");
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, BadQueriesLogAndReturnIdle) {
    std::vector<std::string> errors;
    // The sink captures a local vector by reference, so it is taken off again as soon as the query
    // under test has run.
    Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    engine.StepFixed();
    Touch t = Input::GetTouch(2);
    Log::SetSink(nullptr);
    // A touch index out of range gives a touch with finger id -1 and logs exactly one error,
    // rather than failing hard.
    EXPECT_EQ(t.fingerId, -1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GetTouch"), std::string::npos);
    EXPECT_FALSE(Input::GetMouseButton(1));
    input.PointerUp({1, 1}, 7);  // never pressed
    engine.StepFixed();
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace wm
