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
#include "fixtures/MainSceneStart.h"
#include "player/GameData.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "scene/StreetEffects.h"
#include "scene/StreetScenery.h"
#include "street/EffectController.h"
#include "street/EffectMgr.h"
#include "street/FPS.h"
#include "street/IncomeItem.h"
#include "street/IncomeMgr.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"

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

TEST_F(MainSceneWalkersTest, WalkersAndTheThiefGoRoundTheLampPosts) {
    PlayerPrefs::SetInt("FirstGame", 1);
    PlayerPrefs::SetInt("GameGuide", 1);
    for (int i = 0; i < 4; ++i) {
        const std::string key = "groundKey" + std::to_string(i);
        PlayerPrefs::SetInt(key + "groundState", 2);
        PlayerPrefs::SetInt(key + "buildingId", 0);
        PlayerPrefs::SetInt(key + "uuid", i + 1);
    }
    ASSERT_TRUE(StartUntilMain()) << log.Dump();
    engine.StepFixed();
    PlanMgr& street = *PlanMgr::Instance;
    const auto& lamps = StreetScenery::LampSpots();
    ASSERT_FALSE(lamps.empty());
    // A thief starts right beside the first lamp, so his way to any customer passes its post.
    street.GeneratePerson(0, glm::vec3(lamps[0].x + 0.4f, 0.0f, lamps[0].y), false);
    // A walker's middle keeps at least the post's half width and a little of its own body away.
    const float clearance = StreetScenery::kLampFoot + 0.08f;
    float nearest = 1e9f;
    int walkersSeen = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        engine.StepFixed();
        for (const auto* list : {&street.peoplesController, &street.thiefController})
            for (const auto& w : *list) {
                if (!w || frame < 2) continue;  // placed by hand, not yet on the mesh
                const glm::vec3 p = w->node()->position();
                for (const glm::vec2& lamp : lamps)
                    nearest = std::min(nearest, glm::length(glm::vec2(p.x, p.z) - lamp));
                ++walkersSeen;
            }
    }
    EXPECT_GT(walkersSeen, 60 * 60);
    EXPECT_GT(nearest, clearance) << "a walker went through a lamp post";
}

}  // namespace
}  // namespace wm::test
