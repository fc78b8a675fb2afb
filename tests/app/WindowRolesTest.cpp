// A session on a played street in the window, played by scripts/window_roles.txt through the
// window's own events: tutorial steps 19 and 20 to the lucky wheel's free spin, a spin for a video
// and one for diamonds, a role bought and announced, the customer tier raised and the bursts
// grown, the role book and a role's card, tutorial steps 11 and 12 taking the superstar's offer,
// and the car people called for diamonds, in English, Russian and Thai. Its screenshots stay in
// window_play/<test>/.
#include "activities/UIRole.h"
#include "activities/UISuper.h"
#include "app/WindowPlay.h"

namespace wm {
namespace {

using namespace test;

constexpr int kShownLevel = 10;
constexpr std::int64_t kDiamonds = 100;
constexpr std::int64_t kSmiles = 300;

class WindowRolesTest : public WindowPlay, public ::testing::WithParamInterface<const char*> {
protected:
    // A played street at level 10 (the wheel, the superstar and the car people are open) whose
    // wheel and superstar steps are still to come.
    static void Preset() {
        PresetPlayedStreet(kShownLevel, 4, 2, {"luckyGuide", "superGuide"});
        SaveRecords::SetAmount("Gold", 50000);
        SaveRecords::SetAmount("Diamond", kDiamonds);
        SaveRecords::SetAmount("Smile", kSmiles);
    }
};

TEST_P(WindowRolesTest, RolesTiersTheWheelTheSuperstarAndTheCarPeopleByTaps) {
    AppOptions options = SkippingTheGuide();
    options.videoSeconds = 1.0f;
    options.lang = GetParam();
    WindowedResult run = Play("window_roles.txt", options, {}, [] { Preset(); });
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 17u) << printed_;

    // Step 19 on the HUD's lucky button opened the wheel with step 20 on its price; its tap spun
    // once for free. A video then bought three spins, one was spun, and thirty diamonds bought one
    // more: two are left, and the diamonds went in that spin alone.
    EXPECT_EQ(Field(lines[0], "open_screens"), "[\"uiTableView\",\"uiGuideView\"]");
    EXPECT_EQ(Number(lines[0], "guide"), 20);
    EXPECT_EQ(Number(lines[1], "guide"), -1);
    EXPECT_EQ(SaveRecords::GetInt("luckyGuide"), 1);
    EXPECT_EQ(Number(lines[3], "diamond"), kDiamonds) << "the free and the video spins cost nothing";
    EXPECT_EQ(Number(lines[4], "diamond"), kDiamonds - 30);
    EXPECT_EQ(SaveRecords::GetInt("TurnTimes"), 2);
    auto* host = dynamic_cast<DesktopHost*>(HostActivity::Current());
    ASSERT_NE(host, nullptr);
    host->analytics.Flush();
    EXPECT_EQ(CountLines(out_ / AnalyticsLog::kFileName, {"\"RewardWatchSuccess\"", "\"true\""}), 1)
        << "one video, for the three spins";
    ASSERT_NE(PlanMgr::Instance, nullptr);
    EXPECT_GT(PlanMgr::Instance->GetEarning(), 1.0f) << "the spins' prizes raised the earnings";
    EXPECT_EQ(Field(lines[5], "open_screens"), "[]") << "back closed the wheel";

    // The first role on offer, bought with its price in smile coins: its card opened.
    EXPECT_EQ(Field(lines[6], "open_screens"), "[\"uiRole\"]");
    EXPECT_EQ(Field(lines[7], "open_screens"), "[\"uiReward\"]");
    const long long spent = Number(lines[6], "smile") - Number(lines[7], "smile");
    EXPECT_GT(spent, 0);
    // The purchase's analytics event names the role.
    int bought = -1;
    {
        std::ifstream in(out_ / AnalyticsLog::kFileName);
        for (std::string line; std::getline(in, line);)
            if (line.find("\"character_unlock\"") != std::string::npos) {
                EXPECT_EQ(bought, -1) << "one purchase";
                bought = std::stoi(Field(line, "label").substr(1));
            }
    }
    ASSERT_GE(bought, 0);
    EXPECT_EQ(spent, UIRole::Price(bought));
    EXPECT_EQ(GameData::Instance->GetRole(bought), 1);

    // The customer tier, raised for its price: the bursts went from one customer to two.
    EXPECT_EQ(Field(lines[8], "open_screens"), "[\"uiRole\",\"uiRoleMgr\"]");
    EXPECT_EQ(Number(lines[8], "burst"), 1);
    ExpectPaidOnce(lines[8], lines[9], -tables_.guestnum.items(0).guestnumgold(), "the tier's price");
    EXPECT_EQ(SaveRecords::GetInt("roleType"), 1);
    EXPECT_EQ(Number(lines[12], "burst"), 2);
    // The role book opened a role's card; back closed the card, the book and the shop.
    EXPECT_EQ(Field(lines[10], "open_screens"), "[\"uiRole\",\"uiRoleMgr\",\"uiRoleSingle\"]");
    EXPECT_EQ(Field(lines[11], "open_screens"), "[]");

    // Step 11 on the superstar's icon opened its offer with step 12 on the double button; its tap
    // paid twice the offer and started the offer's street event.
    EXPECT_EQ(Field(lines[13], "open_screens"), "[\"uiSuper\",\"uiGuideView\"]");
    EXPECT_EQ(Number(lines[13], "guide"), 12);
    EXPECT_EQ(SaveRecords::GetInt("superGuide"), 1);
    const UISuper& super = *UIRoot::Instance->uiSuper;
    ASSERT_GT(super.money, 0);
    ExpectPaidOnce(lines[13], lines[14], 2 * super.money, "the doubled superstar offer");
    EXPECT_EQ(Field(lines[14], "open_screens"), "[]");
    // Seed 1 draws the superstar show, which runs for a minute with its music.
    EXPECT_EQ(super.type, 3);
    EXPECT_TRUE(PlanMgr::isSuperDancing) << "the show is on";

    // The car people, called for twenty diamonds, walk the street.
    EXPECT_EQ(Field(lines[15], "open_screens"), "[\"uiCarPeople\"]");
    EXPECT_EQ(Number(lines[16], "diamond"), Number(lines[15], "diamond") - 20);
    EXPECT_GE(Number(lines[16], "walkers"), Number(lines[15], "walkers") + 3);

    ASSERT_NE(game_->renderer(), nullptr);
    EXPECT_EQ(game_->renderer()->stats().missingGlyphs, 0) << "boxes drawn in the last frame";
    for (const char* name : {"01_wheel_guide.png", "02_wheel.png", "03_free_spin.png", "04_paid_spin.png",
                             "05_roles.png", "06_new_role.png", "07_tiers.png", "08_tier_raised.png",
                             "09_role_book.png", "10_role_card.png", "11_superstar_guide.png", "12_superstar.png",
                             "13_superstar_show.png", "14_car_people.png", "15_car_people_come.png"})
        EXPECT_NE(Shot(name), nullptr) << name;
}

// English, and the two languages whose texts run longest.
INSTANTIATE_TEST_SUITE_P(Languages, WindowRolesTest, ::testing::Values("en", "russian", "thailand"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wm
