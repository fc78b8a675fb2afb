// The player state in the real start-up: the main scene built from the shipped tables loads the
// saved progress, and the currencies it earns reach the save file through the frame loop.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "fixtures/MainSceneStart.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"

namespace wm::test {
namespace {

class MainScenePlayerTest : public ::testing::Test {
protected:
    MainScenePlayerTest() { StreamingAssets::SetFolder(WM_ASSETS_DIR); }

    // Starts the game and steps until the main scene is live.
    GameData* StartUntilMain() {
        StartMainScene(engine, 0);
        return GameData::Instance;
    }

    LogCapture log;
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> store = std::make_unique<SavedState>(folder.File("save.db"));
};

TEST_F(MainScenePlayerTest, TheMainSceneLoadsTheSavedProgressAndSavesEarnings) {
    store->Attach(engine);
    PlayerPrefs::SetString("Gold", "1200");
    PlayerPrefs::SetInt("levelKey", 3);
    PlayerPrefs::SetInt("roleType", 1000);
    // A returning player: the street grants no first-run money.
    PlayerPrefs::SetInt("FirstGame", 1);
    GameData* data = StartUntilMain();
    ASSERT_NE(data, nullptr) << log.Dump();
    EXPECT_EQ(data->GetMoney(Gold), 1200);
    EXPECT_EQ(data->level, 3);
    EXPECT_GT(data->GetThisNeedExp(), 0);  // the shipped level table is in place
    data->UpdateVersion();
    EXPECT_LT(data->roleType, 1000);

    data->MoneyNotSave(Gold, 300, MoneySource::Developer);
    for (int i = 0; i < 70; ++i) engine.StepFixed();
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "1500");
}

}  // namespace
}  // namespace wm::test
