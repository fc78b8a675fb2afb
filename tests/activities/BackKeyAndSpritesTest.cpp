// The back key's double press and the sprite sequences, through the frame loop.
#include <gtest/gtest.h>

#include "activities/ExitGame.h"
#include "activities/Simple.h"
#include "engine/input/Input.h"
#include "fixtures/PopupWorld.h"

namespace wm::test {
namespace {

// Drives two small components frame by frame and checks what they show. The back key cases press
// Escape through the input system and watch the hint's visibility, its alpha and the engine's quit
// request. The sprite cases build a four-frame sequence and sample the shown frame after every 13
// frames. Time passes solely through Frames and Seconds, so the results do not depend on the speed
// of the machine.
struct BackKeyTest : PopupWorld {
    ExitGame* exit = nullptr;
    Text* hint = nullptr;
    BackKeyTest() {
        Node* n = scene.CreateNode("ExitGame");
        hint = TextUnder(n);
        hint->color = glm::vec4(0.2f, 0.4f, 0.6f, 1.0f);
        exit = n->AddComponent<ExitGame>();
        exit->Show = hint;
        Frames(1);
    }
    // Holds the key down for exactly one frame. The frame has to run between down and up, or the
    // component would get no update with the key pressed.
    void Back() {
        Input::Get().KeyDown(KeyCode::Escape);
        Frames(1);
        Input::Get().KeyUp(KeyCode::Escape);
    }
};

TEST_F(BackKeyTest, TheHintStartsHiddenWithItsText) {
    EXPECT_FALSE(hint->node()->activeSelf());
    EXPECT_EQ(hint->text(), En(211));
    EXPECT_EQ(hint->color.a, 0.0f);
}

TEST_F(BackKeyTest, TwoPressesWithinHalfASecondQuit) {
    Back();
    EXPECT_TRUE(hint->node()->activeSelf());
    EXPECT_FALSE(engine.quitRequested());
    Seconds(0.4);
    Back();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(BackKeyTest, APressAfterTheHintFadedShowsItAgainInsteadOfQuitting) {
    Back();
    Seconds(0.5);
    // The alpha runs from 1 to 0 in about a second: near 0.5 after 0.5 s, and the hint is off by
    // 1.1 s.
    EXPECT_NEAR(hint->color.a, 0.5f, 0.05f);
    Seconds(0.6);
    EXPECT_FALSE(hint->node()->activeSelf());
    EXPECT_EQ(exit->startFadingTimep, 0.0f);
    Back();
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_TRUE(hint->node()->activeSelf());
    // Equal in all four channels to the colour set in the fixture, so the second showing starts
    // again at full alpha.
    EXPECT_EQ(hint->color, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

struct SpriteTest : GameFixture {
    Simple* Sequence(Simple::Type type, bool resetNull) {
        Node* n = scene.CreateNode("Lights");
        // Kept inactive until type, frames and flags are set, so that activation finds the
        // sequence complete.
        n->SetActive(false);
        n->AddComponent<Image>();
        auto* s = n->AddComponent<Simple>();
        s->type = type;
        s->sprite = {"UI/Icon/f0", "UI/Icon/f1", "UI/Icon/f2", "UI/Icon/f3"};
        s->enableReset = true;
        s->resetNull = resetNull;
        n->SetActive(true);
        return s;
    }
    // The frame shown after each frame change: 0.2 s counts down to below zero in 13 frames.
    std::vector<int> Steps(Simple* s, int n) {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            Frames(13);
            shown.push_back(s->count);
            EXPECT_EQ(s->ima->sprite, s->sprite[s->count]);
        }
        return shown;
    }
};

TEST_F(SpriteTest, AOneShotSequenceShowsEachFrameThenFrameZeroAndStops) {
    WarningCapture quiet;  // the fixture's sprites have no size to take
    Simple* s = Sequence(Simple::SpriteChangeOnce, true);
    EXPECT_EQ(s->ima->sprite, "UI/Icon/f0");
    // The first three changes show frames 1 to 3, the fourth returns to frame 0, and the fifth
    // sample is still 0 because the sequence has ended.
    EXPECT_EQ(Steps(s, 5), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_FALSE(s->startChange);
    EXPECT_FALSE(s->ima->enabled());
}

TEST_F(SpriteTest, ALoopWrapsAndStopChangeShowsFrameZero) {
    WarningCapture quiet;
    Simple* s = Sequence(Simple::SpriteChange, false);
    EXPECT_EQ(Steps(s, 6), (std::vector<int>{1, 2, 3, 0, 1, 2}));
    // StopChange swaps the sprite but leaves count alone, so from here on the sprite no longer
    // matches sprite[count] as Steps expects.
    s->StopChange();
    EXPECT_EQ(s->ima->sprite, "UI/Icon/f0");
    Seconds(0.5);
    EXPECT_EQ(s->count, 2);  // stopped where it was
}

}  // namespace
}  // namespace wm::test
