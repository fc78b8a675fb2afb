// Car engines on the real street: a car's engine follows it, heard through the listener the
// camera places, louder while it is on screen and fading as it drives off.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "audio/SoundController.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "street/CameraController.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "scene/StreetLayout.h"
#include "fixtures/MainSceneStart.h"

namespace wm::test {
namespace {

class MainSceneCarSoundTest : public ::testing::Test {
protected:
    // The store is attached before the two keys are written, and both are saved before the main
    // scene starts, so its start-up finds them set.
    MainSceneCarSoundTest() {
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        store->Attach(engine);
        PlayerPrefs::SetInt("FirstGame", 1);
        PlayerPrefs::SetInt("GameGuide", 1);
    }
    // The result lets a test stop with the captured log before it uses a null PlanMgr.
    bool StartUntilMain() {
        StartMainScene(engine, 1);
        return PlanMgr::Instance != nullptr;
    }

    LogCapture log;
    TempFolder folder;
    Engine engine;
    // Declared after the folder that holds its file, so it closes before the folder is removed.
    std::unique_ptr<SavedState> store = std::make_unique<SavedState>(folder.File("save.db"));
    // A plain pointer kept for reading voice settings. The audio system below takes ownership, so
    // the test must not delete it, and it must be declared before the audio system that is built
    // from it.
    NullAudioDevice* device = new NullAudioDevice();
    AudioSystem audio{engine, std::unique_ptr<AudioDevice>(device)};
};

// The money van drives the first stretch of the street, on screen from its top to its bottom, and
// leaves at the street end.
TEST_F(MainSceneCarSoundTest, TheEnginePansWithTheCarAcrossTheScreenAndFadesAsItLeaves) {
    ASSERT_TRUE(StartUntilMain()) << log.Dump();
    // Seen from the street's middle (the opening view frames the first shops further right), where
    // the van's first stretch crosses the screen's centre; a scripted move keeps the camera there.
    ASSERT_NE(CameraController::Instance, nullptr);
    CameraController::Instance->MoveToIndex(0, true);
    Camera::main()->node()->SetLocalPosition({0.0f, 2.0f, -StreetLayout::kCameraDistance});
    PlanMgr::Instance->MoneyCar();
    PeopleController* car = PlanMgr::Instance->peoplesController.back().Get();
    ASSERT_TRUE(car && car->carSoundController);
    SoundController* player = car->carSoundController.Get();
    const float full = player->maxVolum;
    const float centre = float(engine.screenWidth) / 2.0f, height = float(engine.screenHeight);
    int heardLeft = 0, heardRight = 0;
    float loudest = 0.0f, atBottomEdge = -1.0f;
    for (int frame = 0; frame < 60 * 120 && player->IsPlaying(); ++frame) {
        engine.StepFixed();
        if (frame % 15 != 0 || !player->IsPlaying()) continue;
        const VoiceSettings* mix = device->settings(player->audio->voice());
        ASSERT_NE(mix, nullptr);
        const glm::vec3 screen = Camera::main()->WorldToScreenPoint(player->node()->position());
        SCOPED_TRACE(testing::Message() << "frame " << frame << " screen " << screen.x << ", " << screen.y);
        loudest = std::max(loudest, mix->gain);
        if (screen.y < 0.0f && atBottomEdge < 0.0f) atBottomEdge = mix->gain;
        if (screen.y < 0.0f || screen.y > height) continue;
        EXPECT_GT(mix->gain, 0.25f * full) << "on screen, the engine is heard";
        if (screen.x < centre - 100.0f) {
            EXPECT_LT(mix->pan, 0.0f) << "left of the screen's centre, it is heard on the left";
            ++heardLeft;
        } else if (screen.x > centre + 100.0f) {
            EXPECT_GT(mix->pan, 0.0f) << "right of it, on the right";
            ++heardRight;
        }
    }
    EXPECT_GT(heardLeft, 4);
    EXPECT_GT(heardRight, 4);
    EXPECT_NEAR(loudest, full, 1e-3f) << "passing under the listener, at full volume";
    EXPECT_GT(atBottomEdge, 0.0f);
    EXPECT_LT(atBottomEdge, 0.75f * loudest) << "driving off the screen, it fades";
    EXPECT_FALSE(player->IsPlaying()) << "the engine stops when the car leaves the street";
}

TEST_F(MainSceneCarSoundTest, ACarFarFromTheListenerIsSilent) {
    ASSERT_TRUE(StartUntilMain()) << log.Dump();
    PlanMgr::Instance->MoneyCar();
    SoundController* player = PlanMgr::Instance->peoplesController.back()->carSoundController.Get();
    ASSERT_TRUE(player);
    engine.StepFixed();
    // Shows that the van is audible before the camera moves, so the later silence must come from
    // the distance.
    EXPECT_GT(device->settings(player->audio->voice())->gain, 0.0f);
    // The camera jumps two steps down the street, leaving the van at its top out of earshot.
    CameraController::Instance->MoveToIndex(2, true);
    // A few frames let the listener follow the camera and the mix be worked out again.
    for (int i = 0; i < 3; ++i) engine.StepFixed();
    const float away = glm::distance(AudioListener::Main()->node()->position(), player->node()->position());
    EXPECT_GT(away, player->audio->maxDistance);
    // Beyond maxDistance the gain is exactly zero, not merely small.
    EXPECT_EQ(device->settings(player->audio->voice())->gain, 0.0f);
}

}  // namespace
}  // namespace wm::test
