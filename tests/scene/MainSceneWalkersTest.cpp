// Walkers on the real street: the main scene built from the shipped tables and layout sends
// customers past a saved shop, which they enter and pay, with labels and pooled gold effects.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "player/GameData.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "scene/StreetEffects.h"
#include "street/EffectController.h"
#include "street/EffectMgr.h"
#include "street/FPS.h"
#include "street/IncomeItem.h"
#include "street/IncomeMgr.h"
#include "street/PlanMgr.h"
#include "fixtures/MainSceneStart.h"

namespace wm::test {
namespace {

class MainSceneWalkersTest : public ::testing::Test {
protected:
    MainSceneWalkersTest() {
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        store->Attach(engine);
    }
    bool StartUntilMain() {
        StartMainScene(engine, 0);
        return PlanMgr::Instance && GameData::Instance;
    }

    LogCapture log;
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> store = std::make_unique<SavedState>(folder.File("save.db"));
};

TEST_F(MainSceneWalkersTest, CustomersEnterASavedShopAndPayWithLabelsAndCoins) {
    // A returning player whose first plot carries a shop.
    PlayerPrefs::SetInt("FirstGame", 1);
    PlayerPrefs::SetInt("GameGuide", 1);
    PlayerPrefs::SetInt("groundKey0groundState", 2);
    PlayerPrefs::SetInt("groundKey0buildingId", 0);
    PlayerPrefs::SetInt("groundKey0uuid", 1);
    ASSERT_TRUE(StartUntilMain()) << log.Dump();
    engine.StepFixed();  // the main scene's first activations
    ASSERT_NE(EffectMgr::Instance, nullptr);
    ASSERT_NE(IncomeMgr::Instance, nullptr);
    EXPECT_EQ(IncomeMgr::Instance->incomes.size(), 50u);
    EXPECT_EQ(EffectMgr::Instance->effects[StreetEffects::kGoldEffectId].size(), std::size_t(StreetEffects::kGoldPool));
    ASSERT_TRUE(PlanMgr::Instance->fps);

    const std::int64_t before = GameData::Instance->GetMoney(Gold);
    bool labelShown = false;
    bool coinsShown = false;
    for (int i = 0; i < 60 * 90 && !(labelShown && coinsShown); ++i) {
        engine.StepFixed();
        for (auto& l : IncomeMgr::Instance->incomes) labelShown |= l->node()->activeSelf();
        for (auto& e : EffectMgr::Instance->effects[StreetEffects::kGoldEffectId]) coinsShown |= e->isPlaying;
    }
    EXPECT_GT(GameData::Instance->GetMoney(Gold), before) << "customers paid the shop";
    EXPECT_TRUE(labelShown);
    EXPECT_TRUE(coinsShown) << "at " << PlanMgr::Instance->fps->fps << " frames a second";
}

}  // namespace
}  // namespace wm::test
