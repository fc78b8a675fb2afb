// The main scene on the shipped data with the desktop host answering as in a headless run: a
// purchase grants its row's diamonds through the scene's own bridge, tip and loading cover, and
// the back key's double press quits.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "activities/ExitGame.h"
#include "activities/UILoading.h"
#include "activities/UILoginReward.h"
#include "activities/UISetting.h"
#include "config/ProtobufMsg.h"
#include "core/StartupFailure.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "fixtures/MainSceneStart.h"
#include "locale/LanguageMgr.h"
#include "platform/DesktopHost.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "ui/UIMain.h"
#include "ui/UINotEnough.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm::test {
namespace {

// Starts the main scene with a desktop host that answers by itself, then acts as a player would
// and checks which screens are up. The constructor clears state shared by the whole process,
// attaches the save, installs the host and only then starts the scene, so the scene comes up with
// all of that in place. Tests feed HostCall or Input, step frames so the answer or key is handled,
// and read the outcome from UIRoot, GameData or the engine's quit flag. The destructor unloads the
// scene before it takes away what the scene ran on.
struct MainScenePopups : ::testing::Test {
    // Members are built in this order and destroyed in reverse: save takes its path from folder
    // and audio takes engine, so each must stay below what it uses.
    TempFolder folder;
    Engine engine;
    SavedState save{folder.File("save.db")};
    AudioSystem audio{engine, std::make_unique<NullAudioDevice>()};
    DesktopHost* desktop = nullptr;

    MainScenePopups() {
        StartupFailure::Clear();
        Resources::Clear();
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        LanguageMgr::SetOverride("en");
        save.Attach(engine);
        PlayerPrefs::SetInt("GameGuide", 1);  // past the first-run guide
        DesktopHostOptions o;
        o.autoAnswer = true;
        desktop = DesktopHost::Install(o);
        // Kept in the test's own folder, so the purchase test reads only the lines of its own run.
        desktop->analytics.path = folder.File("analytics.jsonl");
        StartMainScene(engine, 1, 200);
    }
    ~MainScenePopups() override {
        // Members are destroyed only after this body, so the scene is unloaded while the engine,
        // save and audio still exist. A start that failed may leave no scene.
        if (engine.activeScene()) engine.activeScene()->Unload();
        save.Detach();
        LanguageMgr::ClearOverride();
        Resources::Clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
    // A press takes six frames: the key is down for one, and five follow its release. Two calls in
    // a row put the key-downs six frames apart, close enough to count as a double press.
    void PressBack() {
        Input::Get().KeyDown(KeyCode::Escape);
        Frames(1);
        Input::Get().KeyUp(KeyCode::Escape);
        Frames(5);
    }
    // A null screen counts as not shown. Only the node's own flag is read, not those of its
    // parents.
    static bool Shown(const UIBase* screen) { return screen && screen->node()->activeSelf(); }
    // Gives the first ExitGame below the root's node, or null when there is none. UIRoot::Instance
    // must already exist.
    static ExitGame* Hint() {
        std::vector<ExitGame*> found;
        UIRoot::Instance->node()->GetComponentsInChildren<ExitGame>(found, true);
        return found.empty() ? nullptr : found.front();
    }
};

TEST_F(MainScenePopups, APurchaseOnTheDesktopHostGrantsTheRowsDiamonds) {
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    ASSERT_NE(HostCall::Instance, nullptr);
    UIRoot* root = UIRoot::Instance;
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->uiLoading && root->uiTip && root->uiGiveDiamond);
    // The grant is checked as a difference, so the test holds whatever balance the scene starts
    // with.
    const auto before = GameData::Instance->GetMoney(MoneyType::Diamond);
    const int reward = ProtobufMsg::Instance->iap.items(0).reward();
    HostCall::Instance->payForProduct(0);
    // The cover must be up as soon as the call returns, before a frame has run; the host's answer
    // then has two frames to arrive and take it down.
    EXPECT_TRUE(root->uiLoading->node()->activeSelf());
    Frames(2);
    EXPECT_EQ(GameData::Instance->GetMoney(MoneyType::Diamond), before + reward);
    EXPECT_FALSE(root->uiLoading->node()->activeSelf());
    EXPECT_EQ(root->uiTip->textTip->text(), LanguageMgr::Instance->GetById(HostCall::kTipPaySuccess));
    // Flushed before the file is opened, so the purchase's line is there to be read.
    desktop->analytics.Flush();
    std::ifstream in(desktop->analytics.path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The action's name carries the amount: a row worth 60 diamonds must have logged
    // BuySuccess_60.
    EXPECT_NE(all.find("\"action\":\"BuySuccess_" + std::to_string(reward) + "\""), std::string::npos) << all;
}

TEST_F(MainScenePopups, TheBackKeyPressedTwiceQuits) {
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    for (int press = 0; press < 2; ++press) {
        // Checked before each press, so the second pass also proves that a single press does not
        // quit.
        EXPECT_FALSE(engine.quitRequested());
        Input::Get().KeyDown(KeyCode::Escape);
        Frames(1);
        Input::Get().KeyUp(KeyCode::Escape);
        Frames(5);
    }
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainScenePopups, BackClosesTheTopmostScreenFirstAndOnlyTheBareStreetShowsTheExitHint) {
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    UIRoot* root = UIRoot::Instance;
    ASSERT_TRUE(root && root->uiSetting && root->uiNotEnough && root->uiLoading);
    ExitGame* hint = Hint();
    ASSERT_TRUE(hint && hint->Show && hint->backing);

    root->Open(root->uiSetting);
    // Opened second, so it lies on top and must be the first to close.
    root->Open(root->uiNotEnough);
    Frames(2);
    PressBack();  // the pop-up on top goes first
    EXPECT_FALSE(Shown(root->uiNotEnough.Get()));
    EXPECT_TRUE(Shown(root->uiSetting.Get()));
    EXPECT_FALSE(hint->Show->node()->activeSelf());
    PressBack();  // then the settings under it
    EXPECT_FALSE(Shown(root->uiSetting.Get()));
    EXPECT_TRUE(root->openList.empty());
    EXPECT_FALSE(hint->Show->node()->activeSelf());
    EXPECT_FALSE(engine.quitRequested());

    PressBack();  // the bare street: the hint, on its dark card
    EXPECT_TRUE(hint->Show->node()->activeSelf());
    EXPECT_TRUE(hint->backing->node()->activeSelf());
    EXPECT_GT(hint->backing->color.a, 0.5f);
    // The two presses that closed screens must not count towards the double press; this one is the
    // first of the pair.
    EXPECT_FALSE(engine.quitRequested());
    PressBack();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MainScenePopups, BackLeavesAScreenWithoutACloseButtonOpenAndNeverQuitsOverIt) {
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    UIRoot* root = UIRoot::Instance;
    ASSERT_TRUE(root && root->uiLoading);
    root->Open(root->uiLoading);  // the purchase cover waits for the store's answer
    Frames(2);
    // Three presses are one more than it takes to quit from the bare street.
    for (int press = 0; press < 3; ++press) PressBack();
    EXPECT_TRUE(Shown(root->uiLoading.Get()));
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_FALSE(Hint()->Show->node()->activeSelf());
}

// One card at a time: with the login card up, the HUD's settings button is under its dim; a card
// that comes up by itself while the player has another open waits until that one is closed.
TEST_F(MainScenePopups, TheLoginCardAndTheSettingsAreNeverOpenTogether) {
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    UIRoot* root = UIRoot::Instance;
    ASSERT_TRUE(root && root->uiSetting && root->uiLoginReward && root->uiMain);
    Node* gear = root->uiMain->node()->Find("settingBtn");
    if (!gear) {
        // The fallback goes through the Buttons below uiMain by name; if several match, the last
        // one is taken.
        std::vector<Button*> buttons;
        root->uiMain->node()->GetComponentsInChildren<Button>(buttons, true);
        for (Button* b : buttons)
            if (b->node()->name() == "settingBtn") gear = b->node();
    }
    ASSERT_NE(gear, nullptr);
    // The tap goes through Input at the gear's place on screen, so whatever lies on top can take
    // it. Invoking the button's onClick would bypass the dim that this test is about.
    auto tapGear = [&] {
        Input::Get().Tap(RectTransform::Of(gear)->screenRect().center());
        Frames(3);
    };
    tapGear();
    ASSERT_TRUE(Shown(root->uiSetting.Get())) << "the gear opens the settings on the bare street";
    root->Close(root->uiSetting);
    Frames(2);

    root->Open(root->uiLoginReward);
    Frames(30);
    tapGear();
    EXPECT_TRUE(Shown(root->uiLoginReward.Get()));
    EXPECT_FALSE(Shown(root->uiSetting.Get())) << "the login card's dim takes the tap";
    root->uiLoginReward->CloseLogin();
    Frames(2);

    // The same tap works again once the card is gone, so it was the card that stopped it before.
    tapGear();
    ASSERT_TRUE(Shown(root->uiSetting.Get()));
    root->uiLoginReward->showOffline = false;
    root->OpenWhenFree(root->uiLoginReward.Get());
    Frames(2);
    EXPECT_FALSE(Shown(root->uiLoginReward.Get())) << "it waits while the settings are open";
    PressBack();
    EXPECT_FALSE(Shown(root->uiSetting.Get()));
    EXPECT_TRUE(Shown(root->uiLoginReward.Get())) << "and comes up once they are closed";
    // One entry means that the settings left the list when they closed and the card was added just
    // once.
    EXPECT_EQ(root->openList.size(), 1u);
}

}  // namespace
}  // namespace wm::test
