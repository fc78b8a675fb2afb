// The main scene's language and sound managers on the shipped data: the language the system asks
// for, and the car sounds pooled from templates that all resolve.
#include <cstdlib>

#include <gtest/gtest.h>

#include "audio/SoundMgr.h"
#include "audio/SoundTemplates.h"
#include "config/ProtobufMsg.h"
#include "core/StartupFailure.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/LogCapture.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "locale/LanguageMgr.h"
#include "scene/GameScenes.h"
#include "scene/MainScene.h"
#include "fixtures/MainSceneStart.h"

namespace wm::test {
namespace {

// Boots the main scene once on the shipped assets, with a null audio device and the language
// forced to German, then compares the language and sound singletons with the tables behind them.
// Static state outlives an Engine, so leftovers are cleared before start-up and the override and
// resources are dropped at the end.
TEST(MainSceneManagers, LanguageAndSoundAreReadyWhenTheStreetScenesGoLive) {
    StartupFailure::Clear();
    Resources::Clear();
    // Zeroed before start-up, so the zero expected at the end also covers what the managers load
    // while starting.
    Resources::ResetMisses();
    StreamingAssets::SetFolder(WM_ASSETS_DIR);
    LanguageMgr::SetOverride("german");
    TempFolder folder;
    LogCapture log;
    Engine engine;
    {
        // The inner scope destroys the audio system and the save before the engine they were built
        // on.
        SavedState save(folder.File("save.db"));
        save.Attach(engine);
        AudioSystem audio(engine, std::make_unique<NullAudioDevice>());
        StartMainScene(engine, 1, 200);  // first activation of the main scene's managers
        ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();

        ASSERT_NE(LanguageMgr::Instance, nullptr);
        EXPECT_EQ(LanguageMgr::Instance->type, LanguageMgr::german);
        EXPECT_EQ(LanguageMgr::Instance->GetById(0), ProtobufMsg::Instance->language.items(0).string_german());
        ASSERT_NE(SoundMgr::Instance, nullptr);
        // Each pooled id picks a sound row, whose path picks the template that holds the expected
        // pool size.
        for (int id : SoundMgr::kStartPool)
            EXPECT_EQ(SoundMgr::Instance->PoolSize(id),
                      SoundTemplates::SpecFor(ProtobufMsg::Instance->sound.items(id).path()).poolNum)
                << id;
        ASSERT_NE(SoundMgr::Instance->PlaySound(1), nullptr);
        EXPECT_EQ(Resources::missCount(), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
        engine.activeScene()->Unload();
    }
    LanguageMgr::ClearOverride();
    Resources::Clear();
}

}  // namespace
}  // namespace wm::test
