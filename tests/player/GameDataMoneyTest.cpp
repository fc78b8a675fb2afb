// GameData money: saturating sums, the floor at 0, lifetime totals, the periodic save through
// the frame loop, and the write when the app goes away.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "engine/store/LogCapture.h"
#include "player/MoneySource.h"

namespace wm::test {
namespace {

using GameDataMoneyTest = PlayerFixture;

// The lifetime total takes gains only, so wantReally differs from really just when number is
// positive and there is room left.
struct SumCase {
    std::string name;
    std::int64_t balance, really, number;
    std::int64_t wantBalance, wantReally;
};

const std::vector<SumCase>& Sums() {
    // The balance is held between 0 and INT64_MAX: 50 - 80 gives 0, and INT64_MAX - 10 + 100 gives
    // INT64_MAX. A plain signed addition would overflow there, which is undefined in C++.
    // INT64_MIN has no positive counterpart in 64 bits, so code that negates the number to compare
    // it would fail on the last row.
    static const std::vector<SumCase> cases = {
        {"a gain", 100, 400, 50, 150, 450},
        {"a spend leaves the total alone", 100, 400, -30, 70, 400},
        {"adding 0 changes nothing", 100, 400, 0, 100, 400},
        {"one more than the largest value", INT64_MAX, INT64_MAX, 1, INT64_MAX, INT64_MAX},
        {"a gain that saturates both", INT64_MAX - 10, INT64_MAX - 5, 100, INT64_MAX, INT64_MAX},
        {"the largest gain from nothing", 0, 0, INT64_MAX, INT64_MAX, INT64_MAX},
        {"a loss beyond the balance stops at 0", 50, 400, -80, 0, 400},
        {"the smallest number", 50, 400, INT64_MIN, 0, 400},
    };
    return cases;
}

TEST_F(GameDataMoneyTest, SaveMoneySaturatesNeverGoesNegativeAndSavesAtOnce) {
    GameData& d = Start();
    for (auto& c : Sums()) {
        for (int type : {Gold, Smile, Diamond}) {
            SCOPED_TRACE(c.name + " / " + std::string(MoneyTypeName(type)));
            // Both amounts are set directly for each currency, so the cases do not build on each
            // other.
            d.money[type] = c.balance;
            d.moneyReally[type] = c.really;
            d.SaveMoney(type, c.number, MoneySource::Developer);
            EXPECT_EQ(d.GetMoney(type), c.wantBalance);
            EXPECT_EQ(d.GetMoneyReally(type), c.wantReally);
            EXPECT_EQ(PlayerPrefs::GetString(MoneyTypeName(type)), std::to_string(c.wantBalance));
            EXPECT_EQ(PlayerPrefs::GetString(MoneyReallyName(type)), std::to_string(c.wantReally));
        }
    }
}

TEST_F(GameDataMoneyTest, MoneyNotSaveAddsTheSameWayWithoutWriting) {
    GameData& d = Start();
    for (auto& c : Sums()) {
        SCOPED_TRACE(c.name);
        // The marker is no number on purpose: a write of any amount would replace it. No frame
        // runs in this loop, so the save at the end of a frame cannot do so either.
        PlayerPrefs::SetString("Smile", "untouched");
        d.money[Smile] = c.balance;
        d.moneyReally[Smile] = c.really;
        d.MoneyNotSave(Smile, c.number, MoneySource::Developer);
        EXPECT_EQ(d.GetMoney(Smile), c.wantBalance);
        EXPECT_EQ(d.GetMoneyReally(Smile), c.wantReally);
        EXPECT_EQ(PlayerPrefs::GetString("Smile"), "untouched");
    }
}

TEST_F(GameDataMoneyTest, TheLargestBalanceSurvivesARestart) {
    Start().SaveMoney(Diamond, INT64_MAX, MoneySource::Developer);
    // INT64_MAX has 19 digits; it comes back exactly because amounts are stored as decimal text
    // and not as a 32-bit integer.
    EXPECT_EQ(Restart().GetMoney(Diamond), INT64_MAX);
}

TEST_F(GameDataMoneyTest, EnoughComparesTheWholeSigned64BitAmount) {
    GameData& d = Start();
    d.SaveMoney(Gold, INT64_MAX, MoneySource::Developer);
    EXPECT_TRUE(d.GetMoneyEnough(Gold, INT64_MAX));
    // Smile has a balance of 0, so a price of 1 is too much while 0 and a negative price count as
    // affordable.
    EXPECT_FALSE(d.GetMoneyEnough(Smile, 1));
    EXPECT_TRUE(d.GetMoneyEnough(Smile, 0));
    EXPECT_TRUE(d.GetMoneyEnough(Smile, -5));
}

TEST_F(GameDataMoneyTest, AnUnknownMoneyTypeIsRefusedWithAWarning) {
    GameData& d = Start();
    LogCapture log;
    // These are the two values next to the valid types 0 to 2.
    for (int type : {-1, 3}) {
        d.SaveMoney(type, 10, MoneySource::Developer);
        d.MoneyNotSave(type, 10, MoneySource::Developer);
        EXPECT_EQ(d.GetMoney(type), 0);
        // An unknown type is not enough even for a price of 0, which a known type with an empty
        // balance would pass.
        EXPECT_FALSE(d.GetMoneyEnough(type, 0));
    }
    // Four calls for each of the two types give 8 warnings, so the two getters warn as well.
    EXPECT_EQ(log.Count(LogLevel::Warning, {"money type"}), 8);
    EXPECT_EQ(d.money, (std::array<std::int64_t, 3>{0, 0, 0}));
}

TEST_F(GameDataMoneyTest, StreetIncomeIsCommittedWithItsFrame) {
    GameData& d = Start();
    Frames(2);  // started and running
    d.MoneyNotSave(Gold, 500, MoneySource::Developer);
    d.MoneyNotSave(Smile, 7, MoneySource::Developer);
    d.MoneyNotSave(Diamond, 3, MoneySource::Developer);
    // The default \"none\" shows that the key does not exist yet, although the balance in memory
    // is already 500.
    EXPECT_EQ(PlayerPrefs::GetString("Gold", "none"), "none") << "nothing is written mid-frame";
    Frames(1);
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "500");
    EXPECT_EQ(PlayerPrefs::GetString("GoldReally"), "500");
    EXPECT_EQ(PlayerPrefs::GetString("Smile"), "7");
    EXPECT_EQ(PlayerPrefs::GetString("Diamond"), "3");

    d.MoneyNotSave(Gold, 250, MoneySource::Developer);
    Frames(1);
    // Committed at the end of that frame, long before the periodic save: a fresh reading of the
    // file, as after a killed process, sees it.
    EXPECT_GT(d.saveTime, 0.5f);
    // The restart reads 500 + 250 from the store, though more than half of the save period was
    // still to run.
    EXPECT_EQ(Restart().GetMoney(Gold), 750);
}

TEST_F(GameDataMoneyTest, ThePeriodicSaveCountsGameTime) {
    GameData& d = Start();
    Frames(1);
    // With the scale at 0, frames go by but game time does not, so even 180 of them must not
    // shorten the period.
    engine.time.timeScale = 0.0f;
    const float before = d.saveTime;
    Frames(180);
    EXPECT_EQ(d.saveTime, before) << "a stopped game clock holds the save period";
    engine.time.timeScale = 2.0f;
    Frames(31);
    // At double speed the 31 frames use up what was left of the period. Its length is 1 second, so
    // a value above 0.9 means that it has just been refilled.
    EXPECT_GT(d.saveTime, 0.9f) << "the period ended and a new one began";
}

TEST_F(GameDataMoneyTest, PauseAndQuitWriteUnsavedMoney) {
    GameData& d = Start();
    Frames(2);
    d.MoneyNotSave(Gold, 90, MoneySource::Developer);
    // No frame runs between earning the money and the pause, so the write has to come from the
    // pause itself; the same holds for the quit below.
    engine.Pause(true);
    EXPECT_EQ(PlayerPrefs::GetString("Gold"), "90");
    engine.Pause(false);
    d.MoneyNotSave(Smile, 4, MoneySource::Developer);
    engine.Quit();
    EXPECT_EQ(PlayerPrefs::GetString("Smile"), "4");
    GameData& again = Restart();
    EXPECT_EQ(again.GetMoney(Gold), 90);
    EXPECT_EQ(again.GetMoney(Smile), 4);
}

}  // namespace
}  // namespace wm::test
