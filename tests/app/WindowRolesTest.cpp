// A session on a played street in the window, played by scripts/window_roles.txt through the
// window's own events: tutorial steps 19 and 20 to the lucky wheel's free spin, a spin for a video
// and one for diamonds, a role bought and announced, the customer tier raised and the bursts
// grown, the role book and a role's card, tutorial steps 11 and 12 taking the superstar's offer,
// the car people called for diamonds, the next superstar taken with two videos and the car people
// called for a video, each street event seen on the frames and heard, in English, Russian and
// Thai. A second session, scripts/window_superstar_events.txt, takes the superstar's offer at the
// levels that draw its other events (the money car, the black car, every shop's double), each seen
// on the frames and the cars heard, in English and Russian. Its screenshots stay in
// window_play/<test>/.
#include "activities/UIRole.h"
#include "activities/UISuper.h"
#include "app/WindowPlay.h"
#include "engine/world/Camera.h"
#include "scene/StreetLayout.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"

namespace wm {
namespace {

using namespace test;

constexpr int kShownLevel = 10;
constexpr std::int64_t kDiamonds = 100;
constexpr std::int64_t kSmiles = 300;
// The superstar's music and the car people's engine.
constexpr int kShowMusic = 14;
constexpr int kBusEngine = 16;
// The stage's shut curtain, as painted.
constexpr glm::vec3 kCurtain{0xc1 / 255.0f, 0x12 / 255.0f, 0x1f / 255.0f};

bool Playing(const std::string& line, int sound) {
    const std::string list = Field(line, "playing");
    const std::string id = std::to_string(sound);
    for (std::size_t at = list.find(id); at != std::string::npos; at = list.find(id, at + 1)) {
        const bool startOk = at == 0 || list[at - 1] == '[' || list[at - 1] == ',';
        const std::size_t end = at + id.size();
        if (startOk && end < list.size() && (list[end] == ',' || list[end] == ']')) return true;
    }
    return false;
}

// Share of the pixels within `half` pixels of where the camera shows `world` that `match`.
template <class Match>
double ShareAround(const Bitmap& shot, const glm::vec3& world, int half, Match match) {
    const Camera* camera = Camera::main();
    if (!camera) return -1.0;
    const glm::vec3 v = camera->WorldToViewportPoint(world);
    const int cx = int(v.x * float(shot.width())), cy = int((1.0f - v.y) * float(shot.height()));
    long long hits = 0, all = 0;
    for (int y = std::max(cy - half, 0); y < std::min(cy + half, shot.height()); ++y)
        for (int x = std::max(cx - half, 0); x < std::min(cx + half, shot.width()); ++x) {
            const glm::u8vec4 p = shot.At(x, y);
            ++all;
            hits += match(glm::vec3(p.r, p.g, p.b)) ? 1 : 0;
        }
    return all ? double(hits) / double(all) : -1.0;
}

// The stage's shut curtain in light or shade: its channel shares within 0.05, not dark.
bool Curtain(glm::vec3 c) {
    return c.r + c.g + c.b > 90.0f && glm::all(glm::lessThan(glm::abs(Chroma(c) - Chroma(kCurtain)), glm::vec3(0.05f)));
}

// The bus's yellow: red over green over little blue, bright; the grass is greener, the road grey.
bool BusYellow(glm::vec3 c) { return c.r > 150.0f && c.r >= 1.05f * c.g && c.g >= 1.6f * c.b; }

// The label of each "bonus_active" event, in order: the gold each superstar offered as it came.
std::vector<std::int64_t> OffersMade(const fs::path& log) {
    std::vector<std::int64_t> offers;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"bonus_active\"") != std::string::npos) {
            const std::string label = Field(line, "label");
            offers.push_back(std::stoll(label.substr(1, label.size() - 2)));
        }
    return offers;
}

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
    ASSERT_EQ(lines.size(), 26u) << printed_;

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
    const fs::path analytics = out_ / AnalyticsLog::kFileName;
    EXPECT_EQ(CountLines(analytics, {"\"RewardWatchSuccess\"", "\"true\""}), 4)
        << "one video for the three spins, two for the second superstar, one for the car people";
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
    // paid twice the offer and started the offer's street event: the show, with its music.
    EXPECT_EQ(Field(lines[13], "open_screens"), "[\"uiSuper\",\"uiGuideView\"]");
    EXPECT_EQ(Number(lines[13], "guide"), 12);
    EXPECT_EQ(SaveRecords::GetInt("superGuide"), 1);
    const std::vector<std::int64_t> offers = OffersMade(analytics);
    ASSERT_EQ(offers.size(), 2u) << "two superstars came";
    ASSERT_GT(offers[0], 0);
    ExpectPaidOnce(lines[13], lines[14], 2 * offers[0], "the doubled superstar offer");
    EXPECT_EQ(Field(lines[14], "open_screens"), "[]");
    EXPECT_FALSE(Playing(lines[12], kShowMusic));
    EXPECT_TRUE(Playing(lines[14], kShowMusic)) << lines[14];

    // The car people, called for twenty diamonds: their bus drives in with its engine running and
    // unloads them onto the street, and is put away once it has driven off.
    EXPECT_EQ(Field(lines[15], "open_screens"), "[\"uiCarPeople\"]");
    EXPECT_EQ(Number(lines[16], "diamond"), Number(lines[15], "diamond") - 20);
    EXPECT_GE(Number(lines[16], "walkers"), Number(lines[15], "walkers") + 3);
    EXPECT_FALSE(Playing(lines[15], kBusEngine));
    EXPECT_TRUE(Playing(lines[16], kBusEngine)) << lines[16];
    EXPECT_FALSE(Playing(lines[17], kBusEngine)) << "the engine goes with the bus";

    // The show ran its minute out; the next superstar, taken with two videos, showed the doubled
    // offer, a third press did nothing, and its button paid the doubled gold and started the
    // offer's event by its kind: the show again, at the same level.
    EXPECT_FALSE(Playing(lines[18], kShowMusic)) << lines[18];
    EXPECT_EQ(Field(lines[18], "open_screens"), "[]");
    EXPECT_EQ(Field(lines[19], "open_screens"), "[\"uiSuper\"]");
    ExpectPaidOnce(lines[18], lines[19], 0, "nothing before the offer is taken");
    ExpectPaidOnce(lines[19], lines[20], 0, "nothing for a third press");
    const UISuper& super = *UIRoot::Instance->uiSuper;
    EXPECT_EQ(super.watch, 2);
    EXPECT_EQ(super.money, 2 * offers[1]) << "two videos doubled the offer";
    EXPECT_EQ(super.type, tables_.superstar.items(kShownLevel - tables_.superstar.items(0).openlevel()).event());
    EXPECT_EQ(super.type, 3) << "seed 1's level draws the show";
    ExpectPaidOnce(lines[20], lines[21], super.money, "the twice-watched superstar offer");
    EXPECT_TRUE(Playing(lines[21], kShowMusic)) << lines[21];
    EXPECT_EQ(Number(lines[22], "level"), kShownLevel + 1);
    EXPECT_EQ(Field(lines[22], "open_screens"), "[]");
    EXPECT_TRUE(Playing(lines[22], kShowMusic)) << lines[22];
    EXPECT_TRUE(PlanMgr::isSuperDancing) << "the show is on";

    // The car people again, for a video: the diamonds stay, the bus comes and is heard.
    EXPECT_EQ(Number(lines[24], "diamond"), Number(lines[23], "diamond"));
    EXPECT_TRUE(Playing(lines[24], kBusEngine)) << lines[24];
    EXPECT_GE(Number(lines[24], "walkers"), Number(lines[23], "walkers") + 3);
    EXPECT_FALSE(Playing(lines[25], kBusEngine));

    ASSERT_NE(game_->renderer(), nullptr);
    EXPECT_EQ(game_->renderer()->stats().missingGlyphs, 0) << "boxes drawn in the last frame";
    for (const char* name : {"01_wheel_guide.png",
                             "02_wheel.png",
                             "03_free_spin.png",
                             "04_paid_spin.png",
                             "05_roles.png",
                             "06_new_role.png",
                             "07_tiers.png",
                             "08_tier_raised.png",
                             "09_role_book.png",
                             "10_role_card.png",
                             "11_street.png",
                             "12_superstar_guide.png",
                             "13_superstar.png",
                             "14_superstar_show.png",
                             "15_car_people.png",
                             "16_car_people_come.png",
                             "17_street_after_show.png",
                             "18_superstar_doubled.png",
                             "19_superstar_show_again.png",
                             "20_car_people_video.png"})
        EXPECT_NE(Shot(name), nullptr) << name;

    // Seen: with the camera where the frames were taken (the top of its pan), the stage's curtain
    // fills its spot while it is shut and opens for each show, and the bus stands at its stop.
    const glm::vec3 stage = StreetLayout::StagePosition() + glm::vec3(0.0f, 0.9f, 0.0f);
    // The bus at its stop, between the HUD's label and button beside the road.
    const glm::vec3 stop = StreetLayout::DrivePosition() + glm::vec3(-0.3f, 0.8f, 0.0f);
    for (auto [shut, open] : {std::pair{"11_street.png", "14_superstar_show.png"},
                              std::pair{"17_street_after_show.png", "19_superstar_show_again.png"}}) {
        auto before = Shot(shut), during = Shot(open);
        ASSERT_TRUE(before && during) << shut << " " << open;
        const double shutShare = ShareAround(*before, stage, 40, Curtain);
        const double openShare = ShareAround(*during, stage, 40, Curtain);
        EXPECT_GT(shutShare, 0.15) << shut << ": the shut stage in view, clear of the HUD";
        EXPECT_LT(openShare, shutShare / 3.0) << open << ": the curtain opened";
    }
    for (auto [away, come] : {std::pair{"14_superstar_show.png", "16_car_people_come.png"},
                              std::pair{"19_superstar_show_again.png", "20_car_people_video.png"}}) {
        auto before = Shot(away), during = Shot(come);
        ASSERT_TRUE(before && during) << away << " " << come;
        EXPECT_LT(ShareAround(*before, stop, 30, BusYellow), 0.03) << away;
        EXPECT_GT(ShareAround(*during, stop, 30, BusYellow), 0.08) << come << ": the bus at its stop";
    }
}

// The superstar's other street events, each drawn by the level the offer comes at: the table's
// row is the level less the superstar's opening level (8: a money car, 9: the black car, 11:
// every shop's double).
struct SuperstarEvent {
    int level;
    const char* lang;
    int kind;
    bool login = false;  // the level has opened the day's login reward, taken first
};

constexpr int kBlackCarEngine = 15;
constexpr int kMoneyCarEngine = 16;

// The money van's green paint and the black car's near-black one, in light or shade; the grass
// is lighter and yellower, the road a mid grey.
bool VanGreen(glm::vec3 c) {
    const glm::vec3 paint = Chroma(glm::vec3(0x2d, 0x6a, 0x4f));
    return c.r + c.g + c.b > 90.0f && c.r + c.g + c.b < 420.0f &&
           glm::all(glm::lessThan(glm::abs(Chroma(c) - paint), glm::vec3(0.04f)));
}
bool BlackPaint(glm::vec3 c) { return c.r + c.g + c.b < 150.0f && c.b >= c.r && c.b - c.r < 20.0f; }
// The balloon a shop flies while it pays double.
bool BalloonRed(glm::vec3 c) { return c.r > 150.0f && c.r > 2.0f * c.g && c.b > 0.8f * c.g; }

void PrintTo(const SuperstarEvent& e, std::ostream* out) { *out << "level " << e.level << " " << e.lang; }

class WindowSuperstarEventsTest : public WindowPlay, public ::testing::WithParamInterface<SuperstarEvent> {};

TEST_P(WindowSuperstarEventsTest, TheOffersEventIsSeenAndHeard) {
    const SuperstarEvent event = GetParam();
    AppOptions options = SkippingTheGuide();
    options.videoSeconds = 1.0f;
    options.lang = event.lang;
    const std::string login =
        event.login ? "wait node UIRoot/uiLoginReward/btnGet 5\ntap node UIRoot/uiLoginReward/btnGet\nwait 1"
                    : "wait 1.5";
    WindowedResult run = Play("window_superstar_events.txt", options, {{"login", login}}, [event] {
        PresetPlayedStreet(event.level, 4, 2, {});
        SaveRecords::SetAmount("Gold", 50000);
    });
    ASSERT_EQ(run.exitCode, 0) << run.failure << "\n" << printed_;
    const auto lines = StateLines(printed_);
    ASSERT_EQ(lines.size(), 5u) << printed_;

    // One video took the offer; its button paid the gold and started the event of the offer's kind.
    EXPECT_EQ(Field(lines[1], "open_screens"), "[\"uiSuper\"]");
    const UISuper& super = *UIRoot::Instance->uiSuper;
    EXPECT_EQ(super.watch, 1);
    EXPECT_EQ(super.type, tables_.superstar.items(event.level - tables_.superstar.items(0).openlevel()).event());
    ASSERT_EQ(super.type, event.kind) << "the level draws the kind";
    ASSERT_GT(super.money, 0);
    ExpectPaidOnce(lines[1], lines[2], super.money, "the superstar offer");
    EXPECT_EQ(Number(lines[4], "level"), event.level) << "the kind was drawn at this level";
    ASSERT_NE(PlanMgr::Instance, nullptr);
    PlanMgr& plan = *PlanMgr::Instance;
    const auto first = Shot("01_street.png"), last = Shot("05_event_runs.png");
    ASSERT_TRUE(first && last);
    ASSERT_NE(Camera::main(), nullptr);

    std::vector<PeopleController*> cars;
    for (const auto& p : plan.peoplesController)
        if (p && p->isCar) cars.push_back(p.Get());
    if (event.kind == 1 || event.kind == 2) {
        // Heard: the car's engine from the take on while it drives, and only that car's.
        const int engine = event.kind == 1 ? kMoneyCarEngine : kBlackCarEngine;
        const int other = event.kind == 1 ? kBlackCarEngine : kMoneyCarEngine;
        EXPECT_FALSE(Playing(lines[1], engine)) << lines[1];
        for (std::size_t i : {2u, 3u, 4u}) {
            EXPECT_TRUE(Playing(lines[i], engine)) << lines[i];
            EXPECT_FALSE(Playing(lines[i], other)) << lines[i];
        }
        // Seen: the car drives down the road from the top of the street; the last frame shows it
        // where it is now, in its paint, where the first frame had none.
        ASSERT_EQ(cars.size(), 1u) << "one car sent";
        EXPECT_EQ(cars[0]->carSound, engine);
        ASSERT_NE(cars[0]->carSoundController.Get(), nullptr);
        const glm::vec3 start = plan.startTransform2->position(), now = cars[0]->node()->position();
        EXPECT_GT(glm::distance(start, now), 3.0f) << "it drove";
        const glm::vec3 body = now + glm::vec3(0.0f, 0.4f, 0.0f);
        auto paint = event.kind == 1 ? VanGreen : BlackPaint;
        const double before = ShareAround(*first, body, 20, paint), during = ShareAround(*last, body, 20, paint);
        EXPECT_LT(before, 0.05) << "no car there before";
        EXPECT_GT(during, 0.25) << "the car on the road";
    } else {
        // Every shop's double: the HUD's multiplier counts it, its bar counts down, and each shop
        // flies its balloon (seen a second and a half after the take, before income popups rise
        // over them). It starts no sound of its own.
        const auto flying = Shot("04_event_later.png");
        ASSERT_TRUE(flying);
        EXPECT_TRUE(cars.empty());
        EXPECT_TRUE(PlanMgr::allDouble);
        EXPECT_GT(plan.allDoubleElapsed(), 20.0f) << "it runs its two minutes";
        EXPECT_FLOAT_EQ(plan.GetEarning(), 2.0f);
        int shops = 0, seen = 0;
        for (const auto& g : plan.grounds) {
            if (!g || g->buildingId < 0) continue;
            ++shops;
            ASSERT_NE(g->balloon.Get(), nullptr);
            EXPECT_TRUE(g->balloon->activeSelf()) << "plot " << g->uuid;
            const glm::vec3 top = g->balloon->TransformPoint(glm::vec3(0.0f, 1.65f, 0.0f));
            EXPECT_LT(ShareAround(*first, top, 8, BalloonRed), 0.05) << "plot " << g->uuid << ": no balloon before";
            seen += ShareAround(*flying, top, 8, BalloonRed) > 0.3 ? 1 : 0;
        }
        EXPECT_EQ(shops, 4);
        // The top shop on the right flies its balloon behind the HUD's pack label.
        EXPECT_GE(seen, shops - 1) << "the balloons over the shops";
    }
    ASSERT_NE(game_->renderer(), nullptr);
    EXPECT_EQ(game_->renderer()->stats().missingGlyphs, 0) << "boxes drawn in the last frame";
}

INSTANTIATE_TEST_SUITE_P(Kinds, WindowSuperstarEventsTest,
                         ::testing::Values(SuperstarEvent{8, "en", 1}, SuperstarEvent{9, "en", 2},
                                           SuperstarEvent{11, "en", 4, true}, SuperstarEvent{8, "russian", 1},
                                           SuperstarEvent{11, "russian", 4, true}),
                         [](const auto& info) {
                             return "level" + std::to_string(info.param.level) + "_" + info.param.lang;
                         });

// English, and the two languages whose texts run longest.
INSTANTIATE_TEST_SUITE_P(Languages, WindowRolesTest, ::testing::Values("en", "russian", "thailand"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace wm
