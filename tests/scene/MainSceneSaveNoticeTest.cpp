// The main scene on the shipped data with a save that cannot be written: a file that cannot be
// used at start opens the save notice naming it, and commits that keep failing during play open it
// after two seconds of failures (once, and again only after saving has worked in between).
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "activities/UISaveNotice.h"
#include "core/StartupFailure.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SavedState.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Text.h"
#include "fixtures/MainSceneStart.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "platform/DesktopHost.h"
#include "ui/UIRoot.h"

namespace wm::test {
namespace {

class MainSceneSaveNotice : public ::testing::Test {
protected:
    TempFolder folder;
    Engine engine;
    std::unique_ptr<SavedState> save;
    std::unique_ptr<AudioSystem> audio;

    void Start(const std::string& savePath) {
        StartupFailure::Clear();
        Resources::Clear();
        StreamingAssets::SetFolder(WM_ASSETS_DIR);
        LanguageMgr::SetOverride("en");
        save = std::make_unique<SavedState>(savePath);
        save->Attach(engine);
        audio = std::make_unique<AudioSystem>(engine, std::make_unique<NullAudioDevice>());
        PlayerPrefs::SetInt("GameGuide", 1);  // past the first-run guide, so nothing else opens
        DesktopHostOptions o;
        o.autoAnswer = true;
        DesktopHost::Install(o)->analytics.path = folder.File("analytics.jsonl");
        ASSERT_TRUE(StartMainScene(engine, 1, 200));
        ASSERT_FALSE(StartupFailure::failed()) << StartupFailure::line();
        ASSERT_TRUE(UIRoot::Instance && UIRoot::Instance->uiSaveNotice);
    }
    void TearDown() override {
        if (engine.activeScene()) engine.activeScene()->Unload();
        if (save) save->Detach();
        LanguageMgr::ClearOverride();
        Resources::Clear();
    }
    // Frames that each write a key, so every one ends with a commit.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            PlayerPrefs::SetInt("noticeTestFrame", ++written_);
            engine.StepFixed();
        }
    }
    static UISaveNotice* Notice() { return UIRoot::Instance->uiSaveNotice.Get(); }
    static bool Open(const UIBase* screen) {
        for (const auto& s : UIRoot::Instance->openList)
            if (s == screen) return screen->node()->activeSelf();
        return false;
    }
    static void PressOk() {
        ASSERT_TRUE(Notice()->buttonOk);
        Notice()->buttonOk->onClick.Invoke();
    }
    int written_ = 0;
};

TEST_F(MainSceneSaveNotice, ASaveThatCannotBeUsedAtStartIsToldOnceWithItsFile) {
    std::ofstream(folder.File("blocker")) << "a file where the save's folder should be";
    const std::string path = folder.File("blocker") + "/save.db";
    Start(path);
    ASSERT_NE(save->problem(), SaveDatabase::Problem::None);
    Frames(2);
    ASSERT_TRUE(Open(Notice())) << "the notice is the first thing the player sees";
    EXPECT_EQ(Notice()->textPath->text(), path);
    std::vector<Text*> texts;
    Notice()->node()->GetComponentsInChildren<Text>(texts);
    bool explained = false;
    for (Text* t : texts) explained = explained || t->text() == LanguageMgr::Instance->GetById(kTextTheSaveFileCannot);
    EXPECT_TRUE(explained) << "the explanation from the language table";

    PressOk();
    Frames(300);
    EXPECT_FALSE(Open(Notice())) << "told once: the game plays on from memory";
    EXPECT_TRUE(UIRoot::Instance->openList.empty());
}

TEST_F(MainSceneSaveNotice, ASaveThatWorksShowsNoNotice) {
    Start(folder.File("save.db"));
    Frames(300);
    EXPECT_FALSE(Open(Notice()));
    EXPECT_EQ(save->failedCommitCount(), 0);
}

// Another program holding the file's write lock makes every commit fail, as a full disk would.
TEST_F(MainSceneSaveNotice, CommitsThatKeepFailingOpenTheNoticeAfterTwoSecondsAndAgainAfterARecovery) {
    const std::string path = folder.File("save.db");
    Start(path);
    Frames(2);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    auto hold = [&] { ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK); };
    auto release = [&] { ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK); };

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        hold();
        Frames(UISaveNotice::kFailedFrames);
        ASSERT_EQ(save->failingCommits(), UISaveNotice::kFailedFrames);
        EXPECT_FALSE(Open(Notice())) << "a commit that failed is retried without a word";
        Frames(1);
        EXPECT_TRUE(Open(Notice())) << "two seconds of failed commits are told";
        EXPECT_EQ(Notice()->textPath->text(), path);
        PressOk();
        Frames(30);
        EXPECT_FALSE(Open(Notice())) << "told once per failure";
        release();
        Frames(2);
        EXPECT_EQ(save->failingCommits(), 0) << "saving works again";
        EXPECT_FALSE(Open(Notice()));
    }
    // The writes of the failing frames were kept and reached the file once saving worked again.
    sqlite3_stmt* read = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT value FROM prefs WHERE key = 'noticeTestFrame'", -1, &read, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(read), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(read, 0), written_);
    sqlite3_finalize(read);
    sqlite3_close(other);
}

}  // namespace
}  // namespace wm::test
