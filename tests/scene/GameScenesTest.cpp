// Start-up through the frame loop: the launch fade, the main scene built behind it, the switch
// when both are done, and a broken table stopping the main scene.
#include <filesystem>

#include <gtest/gtest.h>

#include "config/ProtobufMsg.h"
#include "core/Launch.h"
#include "core/StartupFailure.h"
#include "engine/core/Engine.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/TempFolder.h"
#include "scene/GameScenes.h"
#include "scene/LaunchScene.h"
#include "scene/MainScene.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

// Drives a real Engine one fixed step at a time and watches which scene is active. Tests register
// scene builders, start a scene, then step until the main scene takes over or a frame limit runs
// out. The failure record and the assets folder are shared by the whole process, so they are set
// again for every test; the damaged-table test changes both.
class GameScenesTest : public ::testing::Test {
protected:
    GameScenesTest() {
        StartupFailure::Clear();
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
    }
    ~GameScenesTest() override { StartupFailure::Clear(); }

    std::string Active() const { return engine.activeScene() ? engine.activeScene()->name() : "none"; }
    Launch* Launcher() const {
        // Null once the launch scene has been replaced, or before any scene is active, so callers
        // check the result before using it.
        Node* picture = engine.activeScene() ? engine.activeScene()->Find("Canvas/Launch") : nullptr;
        return picture ? picture->GetComponent<Launch>() : nullptr;
    }
    // Steps until the main scene is live; returns the frame it went live in, or -1.
    std::int64_t RunUntilMain(int maxFrames) {
        // The scene is checked before each step, so no extra frame runs after the switch and the
        // frame count is still that of the switch.
        for (int i = 0; i < maxFrames && Active() != MainScene::kName; ++i) engine.StepFixed();
        return Active() == MainScene::kName ? engine.time.frameCount : -1;
    }

    // Declared before the engine, so it is destroyed after it and still captures what the engine
    // logs while shutting down.
    LogCapture log;
    Engine engine;
};

TEST_F(GameScenesTest, AFastLoadStillWaitsForTheWholeFade) {
    RegisterGameScenes(engine);
    StartGame(engine);
    engine.StepFixed();
    ASSERT_EQ(Active(), LaunchScene::kName);
    Ref<Image> picture = engine.activeScene()->Find("Canvas/Launch")->GetComponent<Image>();
    ASSERT_TRUE(picture);
    const glm::vec4 start = picture->color;
    engine.StepFixed();  // the fade and the load start here
    Launch* launch = Launcher();
    ASSERT_TRUE(launch && launch->scene);
    const std::int64_t fadeStart = engine.time.frameCount;
    for (int i = 0; i < 30; ++i) engine.StepFixed();
    // Built at once and held back; halfway through the default ease (out-quad) the alpha is 1/4.
    EXPECT_EQ(launch->scene->progress, 0.9f);
    // A progress of 0.9 with isDone false means the scene is built but not yet allowed to
    // activate.
    EXPECT_FALSE(launch->scene->isDone);
    // After 30 of 60 frames out-quad has covered 1 - 0.5 * 0.5 = 0.75 of the way to zero, which
    // leaves 0.25 of the starting alpha.
    EXPECT_NEAR(picture->color.a, start.a * 0.25f, 1e-4f);
    EXPECT_EQ(glm::vec3(picture->color), glm::vec3(start)) << "only the alpha changes";
    EXPECT_EQ(Active(), LaunchScene::kName);

    // About 30 frames of the fade remain, so 200 is only a limit. A run that never switches
    // returns -1 and fails the next check.
    const std::int64_t switched = RunUntilMain(200);
    EXPECT_EQ(switched - fadeStart, 60) << "one second at 60 frames a second";
    EXPECT_FALSE(picture) << "the launch scene is gone";
    ASSERT_NE(ProtobufMsg::Instance, nullptr);
    EXPECT_GT(ProtobufMsg::Instance->house.items_size(), 0);
    EXPECT_GT(ProtobufMsg::Instance->superstar.items_size(), 0);
    EXPECT_FALSE(StartupFailure::failed()) << StartupFailure::line();
    EXPECT_FALSE(engine.quitRequested());
}

TEST_F(GameScenesTest, ASlowLoadSwitchesAsSoonAsItIsBuilt) {
    std::int64_t builtIn = -1;
    int passes = 0;
    engine.RegisterScene(LaunchScene::kName, &LaunchScene::Build);
    engine.RegisterScene(MainScene::kName, [&](Scene& scene) {
        // Returning false asks to be called again: the first 99 calls build nothing and the 100th
        // builds the scene, well after the 60-frame fade.
        if (++passes < 100) return false;  // a main scene that takes about 1.7 s to build
        MainScene::Build(scene);
        builtIn = engine.time.frameCount;
        return true;
    });
    StartGame(engine);
    // 80 frames lie between the end of the fade at about 60 and the end of the build at about 100,
    // so only the build is still outstanding.
    for (int i = 0; i < 80; ++i) engine.StepFixed();
    ASSERT_EQ(Active(), LaunchScene::kName);
    Launch* launch = Launcher();
    ASSERT_NE(launch, nullptr);
    EXPECT_EQ(launch->load->color.a, 0.0f) << "the fade is over";
    EXPECT_TRUE(launch->scene->allowSceneActivation);
    EXPECT_LT(launch->scene->progress, 0.9f);

    const std::int64_t switched = RunUntilMain(200);
    EXPECT_EQ(switched, builtIn) << "in the very frame its build ended";
    EXPECT_NE(ProtobufMsg::Instance, nullptr);
}

TEST_F(GameScenesTest, ALaunchPictureWithoutAnImageLetsTheMainSceneInAtOnce) {
    engine.RegisterScene("Bare", [](Scene& scene) {
        scene.CreateNode("Canvas")->AddChild("Launch")->AddComponent<Launch>();
        return true;
    });
    RegisterGameScenes(engine);
    engine.LoadScene("Bare");
    // This is the engine's frame count, not a number of steps after the load: the switch comes in
    // frame 2 instead of after a 60-frame fade.
    EXPECT_EQ(RunUntilMain(10), 2);
    EXPECT_EQ(log.Count(LogLevel::Error, {"Launch", "no Image"}), 1) << log.Dump();
}

TEST_F(GameScenesTest, ADamagedTableStopsTheMainSceneWithOneLine) {
    TempFolder assets;
    // The damage is done to a copy, so the real assets stay whole for the other tests.
    fs::copy(WM_ASSETS_DIR, assets.path(), fs::copy_options::recursive);
    const fs::path house = assets.path() / "bin" / "house.bin";
    // Cutting just the last byte leaves a file that exists and is almost complete, so the failure
    // must come from reading it.
    fs::resize_file(house, fs::file_size(house) - 1);
    StreamingAssets::SetFolder(assets.path().string());
    RegisterGameScenes(engine);
    StartGame(engine);
    for (int i = 0; i < 120 && !engine.quitRequested(); ++i) engine.StepFixed();

    ASSERT_TRUE(StartupFailure::failed());
    // A find result of 0 means the line begins with this text; what follows it is left open.
    EXPECT_EQ(StartupFailure::line().find("start-up failed: table file \"house.bin\" is damaged"), 0u)
        << StartupFailure::line();
    EXPECT_TRUE(engine.quitRequested());
    ASSERT_EQ(Active(), MainScene::kName);
    // The node exists although start-up failed, so the scene was built and only the waking
    // stopped.
    Node* later = engine.activeScene()->Find("LoadingHelp");
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->activeInHierarchy()) << "nothing after the tables woke up";
    EXPECT_EQ(log.Count(LogLevel::Error, {"house.bin"}), 1) << log.Dump();
}

}  // namespace
}  // namespace wm::test
