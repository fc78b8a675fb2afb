// The main scene on the shipped data with the desktop host answering as in a headless run: a
// purchase grants its row's diamonds through the scene's own bridge, tip and loading cover, and
// the back key's double press quits.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "activities/UILoading.h"
#include "activities/UITip.h"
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
#include "locale/LanguageMgr.h"
#include "platform/DesktopHost.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "ui/UIRoot.h"
#include "fixtures/MainSceneStart.h"

namespace wm::test {
namespace {

// Runs the main scene on a desktop host that answers by itself, so a purchase or a back key press
// travels the game's own path without a person. The constructor puts language, save and host in
// place before the scene starts, because start-up uses them. Tests then act through the singletons
// or the input and step fixed frames until the effect shows.
struct MainScenePopups : ::testing::Test {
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
        // Set before the scene starts, so events land in the temporary folder where the purchase
        // test reads them back.
        desktop->analytics.path = folder.File("analytics.jsonl");
        StartMainScene(engine, 1, 200);
    }
    ~MainScenePopups() override {
        // The scene goes first, while the save is still attached and the audio member still
        // exists; members are destroyed after this body.
        if (engine.activeScene()) engine.activeScene()->Unload();
        save.Detach();
        LanguageMgr::ClearOverride();
        Resources::Clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFixed();
    }
};

TEST_F(MainScenePopups, APurchaseOnTheDesktopHostGrantsTheRowsDiamonds) {
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    ASSERT_NE(HostCall::Instance, nullptr);
    UIRoot* root = UIRoot::Instance;
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(root->uiLoading && root->uiTip && root->uiGiveDiamond);
    // Read before paying, so the check holds for whatever balance the scene starts with.
    const auto before = GameData::Instance->GetMoney(MoneyType::Diamond);
    const int reward = ProtobufMsg::Instance->iap.items(0).reward();
    HostCall::Instance->payForProduct(0);
    EXPECT_TRUE(root->uiLoading->node()->activeSelf());
    // The cover is up as soon as the call returns; the host's answer and the grant must arrive
    // within these two steps.
    Frames(2);
    EXPECT_EQ(GameData::Instance->GetMoney(MoneyType::Diamond), before + reward);
    EXPECT_FALSE(root->uiLoading->node()->activeSelf());
    EXPECT_EQ(root->uiTip->textTip->text(), LanguageMgr::Instance->GetById(HostCall::kTipPaySuccess));
    // Flushed first, so the event is in the file before it is read.
    desktop->analytics.Flush();
    std::ifstream in(desktop->analytics.path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The closing quote is part of the search: a reward of 60 must not match an event for 600.
    EXPECT_NE(all.find("\"action\":\"BuySuccess_" + std::to_string(reward) + "\""), std::string::npos) << all;
}

TEST_F(MainScenePopups, TheBackKeyPressedTwiceQuits) {
    ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    for (int press = 0; press < 2; ++press) {
        // On the second pass this proves that one press alone did not quit.
        EXPECT_FALSE(engine.quitRequested());
        Input::Get().KeyDown(KeyCode::Escape);
        Frames(1);
        Input::Get().KeyUp(KeyCode::Escape);
        // The key is released between presses so the second counts as new; it comes six steps
        // after the first, one held and five released.
        Frames(5);
    }
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace wm::test
