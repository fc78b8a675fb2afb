// The running order of one frame in the real game: the managers run in MainScene::kManagerOrder
// and the engine's systems in the order of their slots.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StartupFailure.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "fixtures/MainSceneStart.h"
#include "scene/MainScene.h"

namespace wm::test {
namespace {

bool IsManager(std::string_view name) {
    return std::find(MainScene::kManagerOrder.begin(), MainScene::kManagerOrder.end(), name) !=
           MainScene::kManagerOrder.end();
}

TEST(MainSceneOrder, ManagersAndSystemsRunInTheWrittenOrder) {
    StartupFailure::Clear();
    Resources::Clear();
    StreamingAssets::SetFolder(WM_ASSETS_DIR);
    TempFolder folder;
    Engine engine;
    {
        SavedState save(folder.File("save.db"));
        save.Attach(engine);
        AudioSystem audio(engine, std::make_unique<NullAudioDevice>());
        ASSERT_TRUE(StartMainScene(engine, 3, 240));
        ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
        Scene& scene = *engine.activeScene();

        // Every manager is there, at the top of the scene, created in the written order.
        std::vector<std::string_view> created;
        for (const auto& child : scene.root().children())
            if (IsManager(child->name())) created.push_back(child->name());
        EXPECT_EQ(created, std::vector<std::string_view>(MainScene::kManagerOrder.begin(), MainScene::kManagerOrder.end()));

        // The managers that update each frame do so in the written order.
        std::vector<std::string_view> running;
        for (Component* c : scene.updateOrder()) {
            if (!c || c->node()->parent() != &scene.root() || !IsManager(c->node()->name())) continue;
            if (running.empty() || running.back() != c->node()->name()) running.push_back(c->node()->name());
        }
        std::vector<std::string_view> expected;
        for (std::string_view name : MainScene::kManagerOrder)
            if (std::find(running.begin(), running.end(), name) != running.end()) expected.push_back(name);
        EXPECT_EQ(running, expected);
        for (std::string_view updating : {"GameData", "FPS", "DayNightMgr", "HostCall", "GameMgr", "PlanMgr"})
            EXPECT_NE(std::find(running.begin(), running.end(), updating), running.end()) << updating;

        // The engine's systems, created along the way in whatever order, run in slot order.
        std::vector<SystemSlot> slots;
        for (EngineSystem* s : engine.systems()) slots.push_back(s->slot());
        EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
        for (SystemSlot wanted : {SystemSlot::SavedState, SystemSlot::Audio, SystemSlot::Input, SystemSlot::UiEvents,
                                  SystemSlot::HostMessages, SystemSlot::Tweens, SystemSlot::Navigation})
            EXPECT_NE(std::find(slots.begin(), slots.end(), wanted), slots.end()) << int(wanted);
        engine.activeScene()->Unload();
    }
    Resources::Clear();
}

}  // namespace
}  // namespace wm::test
