// The main HUD through the real main scene and the frame loop: currencies and count-ups, level,
// income per second, boost bars and times, markers, move mode, game speed, both editions, the
// time package, the superstar bonus, the car-people cool-down and the video buttons.
#include <gtest/gtest.h>

#include "config/ProtobufMsg.h"

#include <string>

#include "activities/UIRoleMgr.h"
#include "activities/UISuper.h"
#include "core/EasyCode.h"
#include "engine/core/LocalClock.h"
#include "platform/HostActivity.h"
#include "platform/HostMessageQueue.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "ui/HudFixture.h"
#include "ui/UISell.h"
#include "ui/UITip.h"

namespace wm::test {
namespace {

// Keys of every introduction, so a test of one HUD part is not interrupted by the tutorial.
constexpr const char* kIntroKeys[] = {"pickCoin",  "garbageGuide", "saleGuide", "morePeopleGuide", "superGuide",
                                      "firstTask", "thiefGuide",   "luckyGuide", "TimePackageFirst"};

// A phone host with a video ready or not, counting the videos it was asked to show; the video's
// outcome comes back by its named callback, as from a phone.
struct VideoPhone : HostActivity {
    bool loaded = true;
    int shown = 0;
    // The phone is the current host for exactly as long as this object lives. The tests create it
    // after the start and let it go at the end of the test body, so the next test does not find a
    // pointer to a dead host.
    VideoPhone() { HostActivity::SetCurrent(this); }
    ~VideoPhone() override { HostActivity::SetCurrent(nullptr); }
    // Adds the comparison's result, 1 for a request to show a video and 0 for another call. It
    // sends no outcome back: a test must follow up with VideoEnds.
    void Call(const std::string& method, const HostArgs&) override { shown += method == "showReward"; }
    bool CallBool(const std::string& method, const HostArgs&) override { return method == "isRewardLoaded" && loaded; }
};

class HudTest : public HudFixture {
protected:
    // The keys must be written before the start, because StartAtLevel closes the login reward and
    // the last close looks for the next introduction at once. The level is 0-based, so 2 is shown
    // as 3. The superstar tests write their own keys, as this would also mark superGuide as seen.
    void StartQuiet(int level) {
        for (const char* key : kIntroKeys) PlayerPrefs::SetInt(key, 1);
        StartAtLevel(level);
    }
    // The node owns the new screen, and switching it off leaves the screen closed. The caller
    // still has to store the pointer in the matching field of the UI root, or the game cannot
    // reach it.
    template <class T> T* AddScreen(const char* name) {
        Node* n = root()->node()->AddChild(name);
        auto* screen = n->AddComponent<T>();
        n->SetActive(false);
        return screen;
    }
    // The phone reports the video's end: watched to the end or not.
    void VideoEnds(bool watched) {
        // The callback says only whether the video was watched, not which button asked for it. A
        // test with several requests therefore ends one before making the next. The frame
        // afterwards lets the queued message take effect before the checks.
        HostMessageQueue::Get()->Send("HostCall", watched ? "RewardSuccessAndroid" : "RewardFailedAndroid", "");
        Frames(1);
    }
    // SaveMoney adds to the balance instead of setting it, so the difference is passed: with 300
    // gold held, SetGold(100) saves -200.
    void SetGold(std::int64_t amount) {
        data()->SaveMoney(Gold, amount - data()->GetMoney(Gold), MoneySource::Developer);
    }
    const std::string& CoinText(int type) const { return hud().textCoins[std::size_t(type)]->text(); }
    const std::string& OtherText(int type) const { return hud().textOther[std::size_t(type)]->text(); }
};

TEST_F(HudTest, CurrenciesLevelAndExperienceShowOnBothSets) {
    StartQuiet(2);
    data()->SaveMoney(Gold, 123456, MoneySource::Developer);
    data()->SaveMoney(Diamond, 5000, MoneySource::Developer);
    // The expected text is built from the balance, not from the amounts just added, so money the
    // start already gave does not matter here.
    for (int type : {Gold, Smile, Diamond}) {
        EXPECT_EQ(CoinText(type), EasyCode::GetLongString(data()->GetMoney(type))) << type;
        EXPECT_EQ(OtherText(type), CoinText(type)) << type;
    }
    EXPECT_EQ(CoinText(Gold), "123.6K");
    EXPECT_EQ(hud().textLevel->text(), "3");
    data()->GetExp(1);
    EXPECT_EQ(hud().expProgress->text(), data()->GetExpPorgressString());
    EXPECT_FLOAT_EQ(hud().imageProgress->fillAmount(), data()->GetExpProgress());
    // Without this check, the comparison above would also pass if no experience had arrived and
    // both sides were 0.
    EXPECT_GT(hud().imageProgress->fillAmount(), 0.0f);
}

TEST_F(HudTest, TenCoinsFlyToTheirCounterAndAreGone) {
    StartQuiet(0);
    Node* parent = hud().node();
    Node* from = engine.activeScene()->Find("UIRoot/uiMain/settingBtn");
    // The coins become children of the HUD node, which has children of its own. The count taken
    // here is the baseline for the ten, and also the index of the first coin.
    const int before = parent->childCount();
    hud().GoldTween(Diamond, from, parent);
    Frames(1);
    ASSERT_EQ(parent->childCount(), before + 10);
    EXPECT_EQ(parent->GetChild(before)->GetComponent<Image>()->sprite, hud().coinSpr[Diamond]);
    Seconds(0.6);
    // Back at the old count means the coins were removed from the tree, not merely hidden.
    EXPECT_EQ(parent->childCount(), before);
}

// One change of a balance: the test first settles on `from`, then adds the difference to reach
// `to`. The case from 950 to 1000 shows that the new amount decides, since its start is still
// below the limit.
struct CountCase {
    const char* name;
    int type;
    std::int64_t from, to;
    bool counts;  // below 1000 the labels count; from 1000 on they jump to the short form
};

TEST_F(HudTest, ACurrencyBelowAThousandCountsUpAndALargerOneJumps) {
    StartQuiet(0);
    const CountCase cases[] = {
        {"950 to 980 counts", Gold, 950, 980, true},
        {"950 to 1000 jumps", Gold, 950, 1000, false},
        {"diamonds count too", Diamond, 10, 40, true},
    };
    for (const CountCase& c : cases) {
        // Brings the balance to the case's start, whatever the case before left. The second case
        // finds 980 gold and saves -30 to get to 950. The two seconds let that change finish
        // counting, or the label would still be moving when the real change comes.
        data()->SaveMoney(c.type, c.from - data()->GetMoney(c.type), MoneySource::Developer);
        Seconds(2);
        ASSERT_EQ(CoinText(c.type), std::to_string(c.from)) << c.name;
        data()->SaveMoney(c.type, c.to - c.from, MoneySource::Developer);
        Frames(1);
        if (!c.counts) {
            EXPECT_EQ(CoinText(c.type), EasyCode::GetLongString(c.to)) << c.name;
            EXPECT_EQ(OtherText(c.type), CoinText(c.type)) << c.name;
            continue;
        }
        // The label must be strictly between the two amounts after about 0.75 s and at the end
        // after about 1.55 s, so a change to the counting time has to stay within those bounds.
        Seconds(0.75);
        const std::int64_t mid = std::stoll(CoinText(c.type));
        EXPECT_GT(mid, c.from) << c.name;
        EXPECT_LT(mid, c.to) << c.name;
        EXPECT_EQ(OtherText(c.type), CoinText(c.type)) << c.name;
        Seconds(0.8);
        EXPECT_EQ(CoinText(c.type), std::to_string(c.to)) << c.name;
    }
}

TEST_F(HudTest, IncomePerSecondShowsTheStreetsEstimate) {
    StartQuiet(0);
    Build(0, 0);
    // No frame runs between this call and the checks, so the HUD must already hold the returned
    // value. The assertion after it rules out a street that earns nothing, where 0 would match 0.
    const std::int64_t perSecond = plan()->UpdateGetSecond();
    ASSERT_GT(perSecond, 0);
    EXPECT_EQ(hud().getSecondNum, perSecond);
    EXPECT_EQ(hud().getSecond->text(), EasyCode::GetLongString(perSecond));
}

TEST_F(HudTest, BoostBarsAndTimesFollowTheBoostsAndReturnToTheirCaptions) {
    StartQuiet(9);
    EXPECT_EQ(hud().saleSuplus->text(), Localized(159));
    EXPECT_EQ(hud().morePeopleSurplus->text(), Localized(160));
    EXPECT_EQ(hud().earningText->text(), Localized(243) + " X 1.0");
    plan()->DoubleSale(true);
    plan()->MorePeople();
    EXPECT_TRUE(hud().saleEffect->activeSelf()) << "a sale replays the celebration";
    EXPECT_EQ(hud().earningText->text(), Localized(243) + " X 2.0");
    Seconds(10.5);
    EXPECT_EQ(hud().saleSuplus->text(), "1\u203249\u2033");  // 109.5 s of 120 left
    EXPECT_NEAR(hud().saleProgress->fillAmount(), 109.5f / 120.0f, 0.01f);
    EXPECT_EQ(hud().morePeopleSurplus->text(), "4\u203249\u2033");  // 289.5 s of 300 left
    EXPECT_NEAR(hud().morePeopleProgress->fillAmount(), 289.5f / 300.0f, 0.01f);
    // The clock is now 120.5 s past the start of both boosts: the sale's 120 s are over while the
    // other boost still has 179.5 s. The 180 s further down bring it to 300.5 s, just past that
    // one's 300.
    Seconds(110.0);
    EXPECT_EQ(hud().saleSuplus->text(), Localized(159));
    EXPECT_FLOAT_EQ(hud().saleProgress->fillAmount(), 0.0f);
    EXPECT_EQ(hud().earningText->text(), Localized(243) + " X 1.0");
    Seconds(180.0);
    EXPECT_EQ(hud().morePeopleSurplus->text(), Localized(160));
    EXPECT_FLOAT_EQ(hud().morePeopleProgress->fillAmount(), 0.0f);
}

TEST_F(HudTest, RemainingTimesShowMinutesAndSecondsWithoutLeadingZeros) {
    StartQuiet(0);
    // Covers the edges of the format: 249 s is 4 minutes and 9 seconds with no zero before the 9,
    // a time just below zero shows as zero, 59.9 is cut to 59 and not rounded up to 60, and an
    // hour stays 60 minutes.
    const std::pair<float, const char*> cases[] = {
        {249.0f, "4\u20329\u2033"}, {-0.2f, "0\u20320\u2033"}, {59.9f, "0\u203259\u2033"}, {3600.0f, "60\u20320\u2033"}};
    for (const auto& [second, shown] : cases) {
        hud().SaleText(second);
        EXPECT_EQ(hud().saleSuplus->text(), shown) << second;
    }
}

TEST_F(HudTest, RedMarkersFollowTheRoleRuleAndTheAchievementCheck) {
    StartQuiet(29);  // shown level 30: past every feature lock of the shipped data
    root()->uiRoleMgr = AddScreen<UIRoleMgr>("uiRoleMgr");
    EXPECT_FALSE(hud().redPoint->activeSelf());
    // The price comes from the table row of the current customer tier, so the test follows the
    // shipped data. Exactly the price lights the marker and one gold less puts it out, both
    // without a frame in between: saving the money must update it.
    const std::int64_t tierPrice = ProtobufMsg::Instance->guestnum.items(data()->roleType).guestnumgold();
    SetGold(tierPrice);
    EXPECT_TRUE(hud().redPoint->activeSelf()) << "the next customer tier is affordable";
    SetGold(tierPrice - 1);
    EXPECT_FALSE(hud().redPoint->activeSelf());
    hud().UpdateAchieveRed(true);
    EXPECT_TRUE(hud().achieveRed->activeSelf());
    hud().UpdateAchieveRed(false);
    EXPECT_FALSE(hud().achieveRed->activeSelf());
}

TEST_F(HudTest, TheRoleMarkerStaysOffWhileItsLockIsClosed) {
    StartQuiet(0);
    root()->uiRoleMgr = AddScreen<UIRoleMgr>("uiRoleMgr");
    SetGold(1000000);
    EXPECT_FALSE(hud().redPoint->activeSelf());
}

TEST_F(HudTest, TheMoveModeButtonTogglesTheStreetAndItsIcon) {
    StartQuiet(0);
    ASSERT_TRUE(hud().moveHint);
    EXPECT_FALSE(hud().moveHint->activeSelf());
    TapPath("UIRoot/uiMain/moveSwitch");
    EXPECT_TRUE(plan()->moveSwitch);
    EXPECT_EQ(hud().moveSwitchIma->sprite, "UI/Icon/jiantou0");
    // Looks at the parents too, so the hint is really on screen. For the hidden state its own flag
    // is enough.
    EXPECT_TRUE(hud().moveHint->activeInHierarchy()) << "says what to do";
    TapPath("UIRoot/uiMain/moveSwitch");
    EXPECT_FALSE(plan()->moveSwitch);
    EXPECT_EQ(hud().moveSwitchIma->sprite, "UI/Icon/jiantou1");
    EXPECT_FALSE(hud().moveHint->activeSelf());
}

TEST_F(HudTest, TheSpeedButtonSwitchesBetweenNormalAndDoubleSpeed) {
    StartQuiet(0);
    ASSERT_TRUE(hud().accelerateOn);
    EXPECT_FALSE(hud().accelerateOn->activeSelf()) << "normal speed: the button looks off";
    TapPath("UIRoot/uiMain/accelerateBtn");
    EXPECT_EQ(engine.time.timeScale, 2.0f);
    EXPECT_TRUE(hud().accelerateOn->activeInHierarchy()) << "double speed shows its ring and x2 badge";
    TapPath("UIRoot/uiMain/accelerateBtn");
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_FALSE(hud().accelerateOn->activeSelf());
    // A speed the button never sets itself. From 0.5 a press must lead to 1 and not to 2, so the
    // handler doubles only from normal speed.
    engine.time.timeScale = 0.5f;
    hud().Accelerate();
    EXPECT_EQ(engine.time.timeScale, 1.0f) << "any speed but 1 goes back to 1";
}

struct EditionCase {
    const char* name;
    std::string_view id;
    bool coin, diamond, timeButton;
    int timePackage;  // saved offer state after start
};

class Editions : public HudTest, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(Editions, ShowTheirStoreButtonsAndTimePackage) {
    const EditionCase& e = GetParam();
    // Must come before the start, which decides the buttons and the saved offer state from the
    // edition. The fixture's destructor puts the first edition back, so a case does not change the
    // tests after it.
    AppEdition::SetIdentifier(e.id);
    StartQuiet(9);  // the time package's lock is open
    EXPECT_EQ(hud().btnBuyCoin->activeSelf(), e.coin);
    EXPECT_EQ(hud().btnBuyDiamondBig->activeSelf(), e.diamond);
    EXPECT_EQ(hud().btnTimePackage->activeSelf(), e.timeButton);
    EXPECT_EQ(PlayerPrefs::GetInt("TimePackage"), e.timePackage);
    // The first edition has no time package: the car-people button takes its place.
    if (e.timePackage == 3) {
        EXPECT_EQ(hud().carPeopleBtn->position(), hud().btnTimePackage->position());
    }
}

// An identifier that is neither edition gets both store buttons and the time package. The last
// argument names the cases by their `name`, which gtest needs to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(HudTest, Editions,
                         ::testing::Values(EditionCase{"first", AppEdition::kFirstEdition, true, false, false, 3},
                                           EditionCase{"second", AppEdition::kSecondEdition, false, true, true, 1},
                                           EditionCase{"other", "com.example.other", true, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, TheTimePackageCountsDownItsDayAndThenHidesForGood) {
    AppEdition::SetIdentifier(AppEdition::kSecondEdition);
    // The saved state has to be there before the start for the offer to count as already running.
    // In these tests 1 is a running offer, 2 one that ran out and 3 an edition without the
    // package.
    PlayerPrefs::SetInt("TimePackage", 1);
    // Offered 23 hours before this start.
    PlayerPrefs::SetString("TimePackageDateTime", LocalClock::Format(engine.clock.Now() - 23 * 3600));
    StartQuiet(9);
    Seconds(1.5);
    ASSERT_TRUE(hud().btnTimePackage->activeSelf());
    const std::string shown = hud().textTimePackage->text();
    ASSERT_EQ(shown.size(), 8u) << shown;
    // Reads the hours, minutes and seconds at positions 0, 3 and 6 of the text: 00:59:58 gives
    // 3540 + 58 = 3598, within the 30 s allowed around the hour that is left of the day.
    const int left = std::stoi(shown.substr(0, 2)) * 3600 + std::stoi(shown.substr(3, 2)) * 60 + std::stoi(shown.substr(6, 2));
    EXPECT_NEAR(left, 3600, 30) << shown;
    engine.clock.Advance(3600.0);
    Seconds(1.5);
    EXPECT_FALSE(hud().btnTimePackage->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("TimePackage"), 2);
    EXPECT_FALSE(hud().updateTimePackage);
    hud().UpdateShowBtn();
    EXPECT_FALSE(hud().btnTimePackage->activeSelf()) << "an offer that ran out is not offered again";
}

TEST_F(HudTest, TheTimePackageTextIsZeroPaddedHoursMinutesAndSeconds) {
    EXPECT_EQ(UIMain::TimePackageText(3600), "01:00:00");
    EXPECT_EQ(UIMain::TimePackageText(86399), "23:59:59");
    EXPECT_EQ(UIMain::TimePackageText(61), "00:01:01");
}

TEST_F(HudTest, BelowTheFirstSuperstarLevelTheBonusNeverShowsAndItsCountRestarts) {
    StartQuiet(2);  // shown level 3, below the first row's 5
    Seconds(61);
    EXPECT_FALSE(hud().isBonus);
    EXPECT_FALSE(hud().bonusParent->activeSelf());
    // The count starts over after a minute even when no bonus may show: after 61 s it stands near
    // 1, where a count that ran on would be at 61.
    EXPECT_LT(hud().bonusCount, 2.0f);
    Seconds(61);
    EXPECT_FALSE(hud().bonusParent->activeSelf());
}

TEST_F(HudTest, TheBonusSlidesInEveryMinuteAndItsFirstShowIsIntroduced) {
    // This key stays unspent so that step 11 can appear; the other introductions are marked as
    // seen, so none of them comes first.
    PlayerPrefs::SetInt("superGuide", 0);
    for (const char* key : kIntroKeys)
        if (std::string_view(key) != "superGuide") PlayerPrefs::SetInt(key, 1);
    StartAtLevel(9);
    root()->uiSuper = AddScreen<UISuper>("uiSuper");
    root()->uiSuper->doubleObj = root()->uiSuper->node()->AddChild("doubleObj");
    const float off = hud().bonusParent->localPosition().x;
    Seconds(60.2);
    EXPECT_TRUE(hud().isBonus);
    EXPECT_TRUE(hud().bonusParent->activeSelf());
    EXPECT_FALSE(hud().canShow) << "still sliding in";
    // With the first row opening at level 5, shown level 10 gives 10 - 5 = 5.
    EXPECT_EQ(UIMain::superId, 10 - ProtobufMsg::Instance->superstar.items(0).openlevel());  // shown level 10 - Openlevel
    EXPECT_GE(UIMain::superDesId, 0);
    EXPECT_LT(UIMain::superDesId, 21);
    EXPECT_EQ(hud().bonus->sprite, "UI/superstar/" + std::to_string(UIMain::superDesId));
    Seconds(1.1);
    EXPECT_TRUE(hud().canShow);
    EXPECT_NE(hud().bonusParent->localPosition().x, off);
    EXPECT_EQ(guide().guideCur, 11);
    EXPECT_EQ(PlayerPrefs::GetInt("superGuide"), 1);
    TapGuide();
    EXPECT_FALSE(hud().isBonus);
    EXPECT_TRUE(IsOpen(root()->uiSuper.Get())) << "the step's tap opens the superstar screen";
    EXPECT_EQ(guide().guideCur, 12);
    Seconds(1.1);
    EXPECT_FLOAT_EQ(hud().bonusParent->localPosition().x, 720.0f * 0.5f + 300.0f) << "slid off to the right";
    EXPECT_LT(hud().bonusCount, 3.0f) << "the next minute counts from the tap";
}

TEST_F(HudTest, ABonusThatSlidInUnderAScreenIsIntroducedWhenTheScreenCloses) {
    for (const char* key : kIntroKeys)
        if (std::string_view(key) != "superGuide") PlayerPrefs::SetInt(key, 1);
    StartAtLevel(9);
    // The screen opens half a second before the minute is up, so the bonus starts and ends its
    // slide underneath it. Opened after the slide, it would come too late to hold the step back.
    Seconds(59.5);
    root()->Open(root()->uiSell.Get());
    Seconds(2.0);
    ASSERT_TRUE(hud().canShow);
    EXPECT_EQ(guide().guideCur, -1) << "no step over an open screen";
    EXPECT_EQ(PlayerPrefs::GetInt("superGuide"), 0);
    root()->Close(root()->uiSell.Get());
    // Checked without running a frame: the close itself must show the step. The key is written
    // then, not when the bonus slid in.
    EXPECT_EQ(guide().guideCur, 11);
    EXPECT_EQ(PlayerPrefs::GetInt("superGuide"), 1);
}

TEST_F(HudTest, TheCarPeopleButtonComesBackEveryMinuteAfterItWasUsed) {
    StartQuiet(9);
    ASSERT_TRUE(hud().carPeopleBtn->activeSelf());
    hud().CarPeopleClickFalse();
    EXPECT_FALSE(hud().carPeopleBtn->activeSelf());
    Seconds(59);
    EXPECT_FALSE(hud().carPeopleBtn->activeSelf());
    Seconds(1.5);
    EXPECT_TRUE(hud().carPeopleBtn->activeSelf());
    // The flag stays set after the button has come back, so it does not tell whether the button is
    // hidden.
    EXPECT_TRUE(hud().isCarPeople);
    EXPECT_LT(hud().carPeopleCount, 1.0f);
}

TEST_F(HudTest, TheCarAndTheMorePeopleBoostComeOnlyWithAWatchedVideo) {
    StartQuiet(9);
    VideoPhone phone;
    hud().CarPeople();
    VideoEnds(false);
    TapPath("UIRoot/uiMain/morePeopleBtn");
    VideoEnds(false);
    EXPECT_TRUE(hud().carPeopleBtn->activeSelf());
    EXPECT_FALSE(hud().isCarPeople);
    EXPECT_FALSE(PlanMgr::isMorePeople);
    hud().CarPeople();
    VideoEnds(true);
    TapPath("UIRoot/uiMain/morePeopleBtn");
    VideoEnds(true);
    EXPECT_FALSE(hud().carPeopleBtn->activeSelf());
    EXPECT_TRUE(hud().isCarPeople);
    EXPECT_TRUE(PlanMgr::isMorePeople);
    TapPath("UIRoot/uiMain/morePeopleBtn");
    // Four requests came before: the car and the boost with a failed video, then both with a
    // watched one. This last tap must leave the count at 4.
    EXPECT_EQ(phone.shown, 4) << "a running boost asks for no video";
}

struct VideoCase {
    const char* name;
    int level;
    bool saleRunning, watched;
    int shown;       // videos shown
    bool saleAfter;  // a sale runs afterwards
};

class SaleButton : public HudTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(SaleButton, StartsASaleOnlyAfterAWatchedVideo) {
    const VideoCase& c = GetParam();
    StartQuiet(c.level);
    VideoPhone phone;
    if (c.saleRunning) plan()->DoubleSale(false);
    Frames(1);
    // A locked sale hides its button; its handler still answers with the lock's tip.
    if (c.level == 0) {
        // TapNode refuses a node that is not active, so the locked case cannot tap and calls the
        // handler itself.
        EXPECT_FALSE(hud().saleProgress->node()->parent()->activeSelf());
        hud().SaleBtn();
    } else {
        TapPath("UIRoot/uiMain/saleBtn");
    }
    // An outcome is sent only if a video was asked for. The locked and running cases expect none,
    // so their `watched` value has no effect.
    if (phone.shown > 0) VideoEnds(c.watched);
    EXPECT_EQ(phone.shown, c.shown);
    EXPECT_EQ(PlanMgr::allDouble, c.saleAfter);
    if (c.level == 0) {
        UITip* tip = root()->uiTip.Get();
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->node()->activeSelf());
        EXPECT_EQ(tip->textTip->text(), data()->LockString(2));
    }
}

// In the running case the sale afterwards is the one the test started itself; the tap must neither
// end it nor ask for a video.
INSTANTIATE_TEST_SUITE_P(HudTest, SaleButton,
                         ::testing::Values(VideoCase{"locked", 0, false, true, 0, false},
                                           VideoCase{"running", 9, true, true, 0, true},
                                           VideoCase{"watched", 9, false, true, 1, true},
                                           VideoCase{"notWatched", 9, false, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wm::test
