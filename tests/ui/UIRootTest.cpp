// The screen manager: the open list, the order of a close and its check / checkGuide rules,
// and the camera being held while any screen is open.
#include <gtest/gtest.h>

#include "UIWorld.h"
#include "engine/ui/Image.h"

namespace wm::test {
namespace {

using UIRootTest = UIWorldTest;

// Opens and closes probe screens through UIRoot and checks what it does and in which order. The
// evidence comes from three places: openList, the journal that the probe screens and managers
// write to, and the colour of the band held by SettingIphoneX. A test paints the band in
// kScreenBand before a close; finding kStreetBand afterwards shows that the close reset it. Tests
// clear the journal after opening when only the steps of the close matter. CanMoveCamera is
// expected to follow openList, including its duplicate entries.
constexpr glm::vec4 kStreetBand{215.0f / 255.0f, 222.0f / 255.0f, 231.0f / 255.0f, 1.0f};
constexpr glm::vec4 kScreenBand{1.0f, 0.0f, 0.0f, 1.0f};

TEST_F(UIRootTest, RegistersItselfAndStartsWithNothingOpen) {
    EXPECT_EQ(UIRoot::Instance, root);
    EXPECT_TRUE(root->openList.empty());
}

TEST_F(UIRootTest, OpenActivatesThenListsThenCallsTheScreen) {
    ProbeScreen* a = Screen("A");
    root->Open(a);
    EXPECT_TRUE(a->node()->activeInHierarchy());
    ASSERT_EQ(openCount(), 1u);
    EXPECT_EQ(root->openList[0], a);
    // The probe notes both flags from inside its own Open, so two ones prove that activating and
    // listing came before the call.
    EXPECT_EQ(journal, (Lines{"A.Open active=1 listed=1"}));
}

TEST_F(UIRootTest, AScreenOpenedTwiceIsListedTwiceAndCloseRemovesTheFirstEntryOnly) {
    ProbeScreen* a = Screen("A");
    ProbeScreen* b = Screen("B");
    root->Open(a);
    root->Open(b);
    root->Open(a);
    // The list goes from A, B, A to B, A: one close undoes one entry, and the order of the rest is
    // kept.
    root->Close(a);
    ASSERT_EQ(openCount(), 2u);
    EXPECT_EQ(root->openList[0], b);
    EXPECT_EQ(root->openList[1], a);
}

// The steps of one close of A, with B possibly still open.
TEST_F(UIRootTest, CloseRunsItsStepsByTheFlagsAndTheOpenList) {
    struct Case {
        const char* name;
        bool check, checkGuide, otherOpen;
        Lines expected;
        bool bandReset;
    };
    // With check on, a screen still open ends the close early, so the guide flag, the screen's own
    // Close and the band reset have no turn. With check off, the open list has no say and the
    // achievements step is skipped; guide then depends on its own flag.
    const Case cases[] = {
        {"last screen, both on", true, true, false, {"achievements", "guide", "A.Close active=0"}, true},
        {"others open, both on: stops after deactivating", true, true, true, {}, false},
        {"last screen, check only", true, false, false, {"achievements", "A.Close active=0"}, true},
        {"others open, guide only", false, true, true, {"guide", "A.Close active=0"}, true},
        {"others open, both off", false, false, true, {"A.Close active=0"}, true},
        {"last screen, both off", false, false, false, {"A.Close active=0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIWorld world;
        world.ProbeManagers();
        SettingIphoneX::IphoneXInit();
        ProbeScreen* a = world.Screen("A");
        ProbeScreen* b = world.Screen("B");
        if (c.otherOpen) world.root->Open(b);
        world.root->Open(a);
        // Painted after both opens and right before the close, so a change of colour can only come
        // from the close.
        SettingIphoneX::SetColor(kScreenBand);
        world.journal.clear();

        world.root->Close(a, c.check, c.checkGuide);

        EXPECT_FALSE(a->node()->activeSelf());
        EXPECT_EQ(world.openCount(), c.otherOpen ? 1u : 0u);
        EXPECT_EQ(world.journal, c.expected);
        EXPECT_EQ(SettingIphoneX::colorIma->color, c.bandReset ? kStreetBand : kScreenBand);
    }
}

TEST_F(UIRootTest, TheBandIsResetAfterTheScreensOwnClose) {
    ProbeManagers();
    SettingIphoneX::IphoneXInit();
    struct BandReader : public UIBase {
        WM_COMPONENT(BandReader)
    public:
        // Starts out different from both bands, so a match with kScreenBand also proves that Close
        // ran.
        glm::vec4 seen{0.0f};
        void Close() override { seen = SettingIphoneX::colorIma->color; }
    };
    Node* n = root->node()->AddChild("reader");
    n->SetActive(false);
    auto* reader = n->AddComponent<BandReader>();
    root->Open(reader);
    SettingIphoneX::SetColor(kScreenBand);
    root->Close(reader);
    EXPECT_EQ(reader->seen, kScreenBand);
    EXPECT_EQ(SettingIphoneX::colorIma->color, kStreetBand);
}

TEST_F(UIRootTest, ClosingAnEarlierScreenWaitsForTheLastOne) {
    ProbeManagers();
    ProbeScreen* a = Screen("A");
    ProbeScreen* b = Screen("B");
    root->Open(a);
    root->Open(b);
    journal.clear();
    root->Close(a, true, true);
    EXPECT_FALSE(a->node()->activeSelf());
    // B is still listed, so A is hidden without its own Close being called. The journal below
    // confirms that A's Close is not made up for later.
    EXPECT_TRUE(journal.empty());
    root->Close(b, true, true);
    EXPECT_EQ(journal, (Lines{"achievements", "guide", "B.Close active=0"}));
}

TEST_F(UIRootTest, ClosingAScreenThatIsNotOpenCountsAsTheLastClose) {
    ProbeManagers();
    ProbeScreen* a = Screen("A");
    // Activated by hand and so absent from openList. There is nothing to remove, and the empty
    // list counts as the last close.
    a->node()->SetActive(true);
    root->Close(a, true, true);
    EXPECT_FALSE(a->node()->activeSelf());
    EXPECT_EQ(journal, (Lines{"achievements", "guide", "A.Close active=0"}));
}

TEST_F(UIRootTest, TheCameraIsHeldUntilEveryEntryIsClosed) {
    ProbeScreen* a = Screen("A");
    // Compares the three ways of asking on each call, so they are checked against each other in
    // every state the test passes through.
    auto free = [&] {
        EXPECT_EQ(root->canMoveCamera(), root->CanMoveCamera());
        EXPECT_EQ(root->CheckUIClose(), root->CanMoveCamera());
        return root->CanMoveCamera();
    };
    EXPECT_TRUE(free());
    root->Open(a);
    root->Open(a);
    EXPECT_FALSE(free());
    root->Close(a);
    EXPECT_FALSE(free()) << "one entry is left";
    root->Close(a);
    EXPECT_TRUE(free());
}

// A screen opened by a button handler in one frame and closed by a delayed call later holds the
// camera exactly over those frames.
TEST_F(UIRootTest, OpensAndClosesFromTheFrameLoop) {
    ProbeManagers();
    ProbeScreen* a = Screen("A");
    struct Opener : public Component {
        WM_COMPONENT(Opener)
    public:
        UIBase* screen = nullptr;
        void Update(float) override {
            if (!screen) return;
            UIRoot::Instance->Open(screen);
            // Copied for the delayed call, since the member is cleared below and would be null by
            // then.
            UIBase* s = screen;
            TweenManager::Get().Invoke(node(), 0.5f, [s] { UIRoot::Instance->Close(s); });
            // Works as a one-time request: without the reset, the screen would be opened again in
            // each following frame.
            screen = nullptr;
        }
    };
    std::vector<bool> free;
    scene.CreateNode("opener")->AddComponent<Opener>()->screen = a;
    for (int i = 0; i < 40; ++i) {
        engine.StepFixed();
        // Recorded after the step, so free[i] is the state at the end of frame i + 1 and free[30]
        // belongs to frame 31.
        free.push_back(root->CanMoveCamera());
    }
    // Opened in frame 1, closed by the call due 0.5 s later, in frame 31.
    EXPECT_FALSE(free[0]);
    EXPECT_FALSE(free[29]);
    EXPECT_TRUE(free[30]);
    EXPECT_EQ(journal, (Lines{"A.Open active=1 listed=1", "achievements", "guide", "A.Close active=0"}));
}

TEST_F(UIRootTest, TheScreenFieldsOpenAndCloseDirectly) {
    ProbeManagers();
    root->Open(root->uiAchievement);
    EXPECT_TRUE(root->uiAchievement->node()->activeSelf());
    EXPECT_EQ(openCount(), 1u);
    // With both flags off, the close asks neither for achievements nor for the guide.
    root->Close(root->uiAchievement, false, false);
    EXPECT_FALSE(root->uiAchievement->node()->activeSelf());
    EXPECT_TRUE(root->CanMoveCamera());
}

TEST_F(UIRootTest, NoScreenIsLoggedAndIgnored) {
    LogCapture log;
    root->Open(nullptr);
    root->Close(nullptr);
    EXPECT_TRUE(root->openList.empty());
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(UIRootTest, WithoutAchievementsOrStreetManagerTheCloseStillCompletes) {
    ProbeScreen* a = Screen("A");
    root->Open(a);
    // The default flags ask for both manager steps, and neither manager exists here because
    // ProbeManagers was not called.
    root->Close(a);
    EXPECT_EQ(journal.back(), "A.Close active=0");
}

}  // namespace
}  // namespace wm::test
