// The bridge's video, interstitial, reload, sound and rating rules, against a host that notes
// every call; callbacks arrive by name through the queue, as from a phone's host.
#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "fixtures/PopupWorld.h"

namespace wm::test {
namespace {

// Each test asks the bridge for something, plays the phone by sending callbacks by name, and
// compares the recorded calls and the game data. A rewarded request stays pending from the moment
// a video is shown until one result arrives; that state decides whether a success may grant. The
// interFree flag links the two advert kinds: a rewarded success sets it and the next permitted
// interstitial spends it.
struct HostCallTest : PopupWorld {
    RecordingHost phone;
    int rewards = 0;
    int failures = 0;
    // The base class and `phone` are both built before this body runs, so the bridge gets the
    // address of a finished object.
    HostCallTest() { HostActivity::SetCurrent(&phone); }
    void Request() {
        host->RewardVedio([this] { ++rewards; }, [this] { ++failures; });
    }
    // The stored level is one below the level shown to the player: Open(3) stores 2.
    void Open(int shownLevel) { data->level = shownLevel - 1; }
};

TEST_F(HostCallTest, AReadyVideoIsShownAndItsSuccessGrantsOnceCountsAndReports) {
    Request();
    // Comparing the whole list fixes the order, question first and then the show, and proves that
    // no other call was made.
    EXPECT_EQ(phone.calls, (std::vector<std::string>{"isRewardLoaded", "showReward"}));
    EXPECT_TRUE(host->rewardPending());
    Callback("HostCall", "RewardSuccessAndroid");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(data->watchTimes, 1);
    // The default of -1 tells a missing key apart from a stored count.
    EXPECT_EQ(PlayerPrefs::GetInt("watchVideoTimes", -1), 1);
    EXPECT_TRUE(host->interFree);
    EXPECT_EQ(phone.Count("TrelkLog RewardWatchSuccess true"), 1);
}

TEST_F(HostCallTest, ARepeatedSuccessForOneVideoIsLoggedAndGrantsNothing) {
    WarningCapture log;
    Request();
    Callback("HostCall", "RewardSuccessAndroid");
    // The first success has already closed the request, so this one must not grant, count or
    // report.
    Callback("HostCall", "RewardSuccessAndroid");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(data->watchTimes, 1);
    EXPECT_EQ(phone.Count("TrelkLog RewardWatchSuccess true"), 1);
    EXPECT_TRUE(log.Has("no video shown"));
}

TEST_F(HostCallTest, WithNoVideoReadyTheTipSaysSoAndAStraySuccessGrantsNothing) {
    WarningCapture log;
    phone.rewardLoaded = false;
    Request();
    EXPECT_EQ(phone.Count("showReward"), 0);
    EXPECT_TRUE(tip->node()->activeSelf());
    EXPECT_EQ(tip->textTip->text(), En(163));
    EXPECT_TRUE(HostCall::success);  // stored before the question, and left in place
    // The reward action is still stored at this point, so its presence cannot be what permits a
    // grant; a video must actually have been shown.
    Callback("HostCall", "RewardSuccessAndroid");
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(host->interFree);
}

TEST_F(HostCallTest, AFailedVideoRunsTheFailureActionAndReportsFalse) {
    Request();
    Callback("HostCall", "RewardFailedAndroid");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(data->watchTimes, 0);
    EXPECT_FALSE(host->interFree);
    EXPECT_EQ(phone.Count("TrelkLog RewardWatchSuccess false"), 1);
}

TEST_F(HostCallTest, ASuccessWithoutARewardStillReportsAndFreesTheNextInterstitialButCountsNothing) {
    // With an empty action there is nothing to grant, and the watch is not counted, although the
    // report and the interstitial skip still happen.
    host->RewardVedio({});
    Callback("HostCall", "RewardSuccessAndroid");
    EXPECT_EQ(phone.Count("TrelkLog RewardWatchSuccess true"), 1);
    EXPECT_TRUE(host->interFree);
    EXPECT_EQ(data->watchTimes, 0);
}

TEST_F(HostCallTest, TheFifthVideoSendsItsEvent) {
    // Four earlier videos plus this one make five, the count that triggers the event.
    data->watchTimes = 4;
    Request();
    Callback("HostCall", "RewardSuccessAndroid");
    EXPECT_EQ(phone.Count("TrelkLog 5ads 1"), 1);
}

TEST_F(HostCallTest, TheInterstitialAfterARewardedVideoIsSkippedOnceThenShown) {
    Open(3);
    Request();
    Callback("HostCall", "RewardSuccessAndroid");
    host->InterstitialVedio();
    EXPECT_EQ(phone.Count("showInter"), 0);
    EXPECT_FALSE(host->interFree);
    host->InterstitialVedio();
    EXPECT_EQ(phone.Count("showInter"), 1);
}

TEST_F(HostCallTest, WhileLockEightIsClosedInterstitialsDoNothingAndTheSkipWaits) {
    Open(2);  // opens at shown level 3
    host->interFree = true;
    host->InterstitialVedio();
    EXPECT_EQ(phone.Count("showInter"), 0);
    // A request made while locked must not use up the skip, or the player would lose it without an
    // advert having been due.
    EXPECT_TRUE(host->interFree);
    Open(3);
    host->InterstitialVedio();
    // The first of these two calls spends the waiting skip and the second shows the advert, hence
    // a total of one.
    host->InterstitialVedio();
    EXPECT_EQ(phone.Count("showInter"), 1);
}

TEST_F(HostCallTest, OnlyTheSecondEditionAsksWhetherAnInterstitialIsLoaded) {
    Open(3);
    // The first edition does not ask, so this answer has no effect until the edition changes
    // below.
    phone.interLoaded = false;
    host->InterstitialVedio();
    EXPECT_EQ(phone.Count("isInterLoaded"), 0);
    EXPECT_EQ(phone.Count("showInter"), 1);
    AppEdition::SetIdentifier(AppEdition::kSecondEdition);
    host->InterstitialVedio();
    EXPECT_EQ(phone.Count("isInterLoaded"), 1);
    // The count stays at 1: the second edition asked, was told no, and showed nothing.
    EXPECT_EQ(phone.Count("showInter"), 1);
    phone.interLoaded = true;
    host->InterstitialVedio();
    EXPECT_EQ(phone.Count("showInter"), 2);
}

TEST_F(HostCallTest, AnInterstitialIsReportedOnlyWhenWatched) {
    Callback("HostCall", "InterstitialActionAndroid", "false");
    EXPECT_EQ(phone.Count("TrelkLog InterWatchSuccess true"), 0);
    Callback("HostCall", "InterstitialActionAndroid", "true");
    // This callback carries no argument and counts as watched, so together with the "true" before
    // it the total is 2.
    Callback("HostCall", "InterstitialActionIOS");
    EXPECT_EQ(phone.Count("TrelkLog InterWatchSuccess true"), 2);
}

TEST_F(HostCallTest, AReloadCountdownLoadsOnceInTheFirstFrameBelowZeroAndARepeatRestartsIt) {
    Callback("HostCall", "ReloadReward");
    EXPECT_TRUE(host->isTickReward);
    Seconds(10.0);
    host->ReloadReward();  // restarts: 20 s from now
    // This is 29.9 seconds after the first callback but 19.9 after the restart. Had the repeat not
    // reset the countdown, the load would already have happened.
    Seconds(19.9);
    EXPECT_EQ(phone.Count("LoadReward"), 0);
    Seconds(0.2);
    EXPECT_EQ(phone.Count("LoadReward"), 1);
    EXPECT_FALSE(host->isTickReward);
    // A long wait shows that the countdown stopped after its load and does not run in cycles.
    Seconds(30.0);
    EXPECT_EQ(phone.Count("LoadReward"), 1);
    EXPECT_EQ(phone.Count("LoadInter"), 0);
}

TEST_F(HostCallTest, TheInterstitialReloadRunsOnItsOwnCountdown) {
    // The wait is set before the countdown starts, so 5.1 seconds are enough in place of a little
    // over 20.
    host->waitTime = 5.0f;
    Callback("HostCall", "ReloadInter");
    Seconds(5.1);
    EXPECT_EQ(phone.Count("LoadInter"), 1);
    EXPECT_EQ(phone.Count("LoadReward"), 0);
}

TEST_F(HostCallTest, UnknownCallbacksAndObjectsAreLoggedAndDropped) {
    WarningCapture log;
    // One request is kept open through the three misdirected messages; the correct callback at the
    // end proves they did not consume it.
    Request();
    Callback("HostCall", "RewardSuccess");           // not a callback of the bridge
    Callback("Somewhere", "RewardSuccessAndroid");   // no such object
    Callback("IOS", "RewardSuccessAndroid");         // the purchase object has no video results
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(host->rewardPending());
    EXPECT_TRUE(log.Has("has no callback RewardSuccess"));
    EXPECT_TRUE(log.Has("no object \"Somewhere\""));
    Callback("HostCall", "RewardSuccessAndroid");
    EXPECT_EQ(rewards, 1);
}

TEST_F(HostCallTest, TheRatingRequestOpensOnlyInTheSecondEditionAndGoAsksTheHost) {
    host->RequestNice();
    EXPECT_FALSE(Listed(requestNice));
    AppEdition::SetIdentifier(AppEdition::kSecondEdition);
    host->RequestNice();
    EXPECT_TRUE(Listed(requestNice));
    // Go both closes the popup and passes the request on to the host.
    requestNice->Go();
    EXPECT_FALSE(Listed(requestNice));
    EXPECT_EQ(phone.Count("RequestNiceAndroid"), 1);
}

TEST_F(HostCallTest, EventsReachTheHostUnchanged) {
    // The bridge passes quotes through as they are; escaping is left to whoever writes the text as
    // JSON.
    host->TrelkSendEvent("asset_unlock", "a \"quoted\" label");
    EXPECT_EQ(phone.Count("TrelkLog asset_unlock a \"quoted\" label"), 1);
}

}  // namespace
}  // namespace wm::test
