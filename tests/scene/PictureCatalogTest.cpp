// The pictures drawn from models: every picture path the shipped tables can make the screens ask
// for is a Sprite with its native size from the start, and a headless run never renders one.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/PictureModel.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "scene/PictureCatalog.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIBuild.h"
#include "ui/UIRoot.h"
#include "fixtures/MainSceneStart.h"

namespace wm::test {
namespace {

// Checks the picture catalog from both ends: paths rebuilt here from the tables must load as
// sprites of the right size, and paths the catalog lists must exist. The asked-for set is
// assembled by hand instead of taken from the catalog, so a path the catalog forgets still fails.
// A second test opens the build screen without a window and confirms that the placeholder texture
// stays.
class PictureCatalogTest : public ::testing::Test {
protected:
    PictureCatalogTest() {
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        store->Attach(engine);
    }
    bool StartUntilMain() {
        PlayerPrefs::SetInt("FirstGame", 1);
        PlayerPrefs::SetInt("GameGuide", 1);
        PlayerPrefs::SetInt("groundKey0groundState", 2);
        StartMainScene(engine, 1);
        // False when either singleton is missing, so the callers stop with the log before they
        // dereference it.
        return PlanMgr::Instance && ProtobufMsg::Instance;
    }
    // What the build, upgrade, sell, notice and role screens build from the tables.
    static std::set<std::string> AskedFor(const PlanMgr& plan, const ProtobufMsg& tables) {
        // A set, because reform levels can repeat a model and several roles can share a store.
        std::set<std::string> asked;
        for (int kind = 0; kind < int(plan.reform.size()); ++kind) {
            const std::string shop = "UI/Hourse/" + std::to_string(kind);
            for (int model : plan.reform[std::size_t(kind)]) asked.insert(shop + "/" + std::to_string(model));
            asked.insert(shop + "/0");  // a reform level without a model number
            asked.insert(shop);
            // Grey pictures count from 1 while shops count from 0: kind 0 asks for
            // UI/HourseGray/1.
            asked.insert("UI/HourseGray/" + std::to_string(kind + 1));
        }
        for (int role = 0; role < tables.person.items_size(); ++role) {
            asked.insert("UI/Role/" + std::to_string(role));
            const int store = tables.person.items(role).store();
            asked.insert("UI/Hourse/" + std::to_string(store));
            asked.insert("UI/Hourse/" + std::to_string(store) + "/1");
        }
        return asked;
    }

    LogCapture log;
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> store = std::make_unique<SavedState>(folder.File("save.db"));
};

TEST_F(PictureCatalogTest, EveryPictureTheTablesAskForIsASpriteWithItsSize) {
    ASSERT_TRUE(StartUntilMain()) << log.Dump();
    const std::set<std::string> asked = AskedFor(*PlanMgr::Instance, *ProtobufMsg::Instance);
    // Each kind adds three paths even without reform models: the /0, the bare and the grey one.
    // Twelve kinds give 36, so the set must hold more than that minimum.
    ASSERT_GT(asked.size(), std::size_t(ProtobufMsg::Instance->house.items_size() * 3));
    // Misses from start-up are dropped, so the zero below speaks for the loads in this loop.
    Resources::ResetMisses();
    for (const std::string& path : asked) {
        auto sprite = Resources::Load<Sprite>(path);
        ASSERT_TRUE(sprite) << path;
        // Grey outlines share the shop size; role pictures alone have their own.
        const glm::vec2 expected = path.starts_with("UI/Role/") ? PictureCatalog::kRoleSize : PictureCatalog::kShopSize;
        EXPECT_EQ(sprite->nativeSize, expected) << path;
        EXPECT_TRUE(Resources::Load<Bitmap>(sprite->texture)) << path << ": its texture stands in until rendered";
        EXPECT_TRUE(Resources::Exists(PictureModel::ModelPath(path))) << path;
    }
    EXPECT_EQ(Resources::missCount(), 0);
    // The other direction: the catalog may list paths the set above lacks, and those must exist
    // too.
    for (const std::string& path : PictureCatalog::Paths(*ProtobufMsg::Instance))
        EXPECT_TRUE(Resources::Exists(path)) << path;
}

TEST_F(PictureCatalogTest, AHeadlessBuildScreenDrawsNoPixels) {
    ASSERT_TRUE(StartUntilMain()) << log.Dump();
    UIBuild* build = UIRoot::Instance->uiBuild.Get();
    ASSERT_NE(build, nullptr);
    // Opens the screen on the first plot, which makes it ask for its pictures; the 30 steps after
    // it would give a renderer time to replace them.
    build->Init(PlanMgr::Instance->grounds[0].Get());
    for (int i = 0; i < 30; ++i) engine.StepFixed();
    auto sprite = Resources::Load<Sprite>(PictureCatalog::KindPicture(0) + "/1");
    ASSERT_TRUE(sprite);
    auto pixels = Resources::Load<Bitmap>(sprite->texture);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width(), 1) << "only the stand-in, no render";
    EXPECT_EQ(pixels->At(0, 0).a, 0);
}

}  // namespace
}  // namespace wm::test
