// Pause and resume: leaving records the offline stamp and the walkers; coming back after at least
// 120 seconds offers the offline income, unless a guide step is showing.
#include "street/StreetFixture.h"
#include "ui/UIGuideView.h"
#include "ui/UIIncome.h"

namespace wm::test {
namespace {

class PauseTest : public StreetFixture {
protected:
    bool IncomeOpen() const {
        for (auto& s : root()->openList)
            if (s.Get() == root()->uiIncome.Get()) return true;
        return false;
    }
    // Away for `seconds` of the local clock while the game is paused.
    void Away(double seconds) {
        engine.Pause(true);
        engine.clock.Advance(seconds);
        engine.Pause(false);
        Frames(1);
    }
};

TEST_F(PauseTest, ComingBackAfterTwoMinutesOffersTheOfflineIncome) {
    StartStreet();
    const struct {
        double away;
        bool offered;
    } cases[] = {{119.0, false}, {120.0, true}};
    for (const auto& c : cases) {
        Away(c.away);
        EXPECT_EQ(IncomeOpen(), c.offered) << c.away << " seconds away";
        while (!root()->openList.empty()) root()->Close(root()->openList.back().Get());
    }
}

TEST_F(PauseTest, AGuideStepHoldsTheOfflineIncomeBack) {
    StartStreet();
    root()->uiGuideView->guideCur = 3;
    Away(600.0);
    EXPECT_FALSE(IncomeOpen());
}

TEST_F(PauseTest, LeavingSavesTheCustomersOnTheStreet) {
    StartStreet();
    plan()->GeneratePerson(1, 0);
    plan()->GeneratePerson(2, 1);
    engine.Pause(true);
    EXPECT_FALSE(PlayerPrefs::GetString("OfflineTime").empty());
    EXPECT_EQ(PlayerPrefs::GetInt("rolePlaying0", 0) + PlayerPrefs::GetInt("rolePlaying1", 0), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("rolePlayingId1", 0), 2);
    engine.Pause(false);
}

}  // namespace
}  // namespace wm::test
