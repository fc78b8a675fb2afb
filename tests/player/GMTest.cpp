// Developer commands: experience, game speed and gold.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/store/LogCapture.h"
#include "scene/GM.h"
#include "scene/ModelLinks.h"

namespace wm::test {
namespace {

struct GMTest : PlayerFixture {
    GM* gm = nullptr;
    // The hook is set in the constructor so that it is in place before a test calls Start.
    GMTest() { onStart = ModelLinks::Connect; }
    void StartWithGM() {
        // Start comes first because the GM node is created in the scene it provides. Tables such
        // as Levels are filled by the test before this call.
        Start();
        gm = scene->CreateNode("GM")->AddComponent<GM>();
    }
};

TEST_F(GMTest, ExpRunsTheLevelUpRule) {
    Levels({10, 20, 30, 40});
    StartWithGM();
    // 40 pays 10 for level 1 and 20 for level 2; the remaining 10 is short of the next 30 and
    // stays as experience.
    gm->EXP(40);
    EXPECT_EQ(data->level, 2);
    EXPECT_EQ(data->exp, 10);
    EXPECT_EQ(PlayerPrefs::GetInt("levelKey"), 2);
}

TEST_F(GMTest, SpeedSetsTheTimeScale) {
    StartWithGM();
    gm->Speed(3);
    EXPECT_EQ(engine.time.timeScale, 3.0f);
    LogCapture log;
    gm->Speed(-2);
    EXPECT_EQ(engine.time.timeScale, 3.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"Speed"}), 1);
    gm->Speed(1);
    EXPECT_EQ(engine.time.timeScale, 1.0f);
}

TEST_F(GMTest, MoneyAddsGoldAndSavesIt) {
    StartWithGM();
    gm->Money(250);
    // Spending lowers the balance to 150 but leaves the lifetime total at 250.
    gm->Money(-100);
    EXPECT_EQ(data->GetMoney(Gold), 150);
    EXPECT_EQ(data->GetMoneyReally(Gold), 250);
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "150");
}

}  // namespace
}  // namespace wm::test
