// HostCall: videos, interstitials, reload countdowns, events and rating.
#include "platform/HostCall.h"

#include <unordered_map>

#include "audio/SoundMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "platform/AppEdition.h"
#include "platform/HostActivity.h"
#include "platform/HostMessageQueue.h"
#include "player/GameData.h"

namespace wm {

// Carries advert requests from the game to the native host and turns the host's answers into
// rewards, sound changes, events and signals. A request goes out through Host(), and its answer
// comes back by name through OnHostMessage, which also routes the purchase callbacks.
// rewardPending_ links the two halves of a rewarded video: RewardVedio raises it and
// RewardVedioAction takes it down. interFree carries a watched video over to the next interstitial
// request. Update drives the two reload countdowns that ask the host to load again.
HostCall::HostCall(const HostCall& other)
    : Component(other),
      Singleton<HostCall>(),
      HostReceiver(),
      payIndex(other.payIndex),
      waitTime(other.waitTime) {}

// The node's name is kept in receiverName_, so OnDestroy unregisters under the same name even if
// the node is renamed in between.
void HostCall::Awake() {
    RegisterInstance(this);
    jo = HostActivity::Current();
    receiverName_ = node()->name();
    if (auto* queue = HostMessageQueue::Get()) queue->Register(receiverName_, this);
}

void HostCall::OnDestroy() {
    if (auto* queue = HostMessageQueue::Existing()) queue->Unregister(receiverName_, this);
    UnregisterInstance(this);
}

void HostCall::Update(float dt) { UpdateReload(dt); }

// A host found late is not stored in jo, so it is looked up again on each call.
HostActivity* HostCall::Host() const {
    // A host that came up after this object (a test, a late plug-in) is found on first use.
    return jo ? jo : HostActivity::Current();
}

// --- rewarded videos

void HostCall::RewardVedio(Action _success, Action _failed, Action _unLoading, const std::string& _vedioFrom) {
    (void)_vedioFrom;
    success = std::move(_success);
    failed = std::move(_failed);
    unLoading = std::move(_unLoading);
    HostActivity* host = Host();
    // Having no host counts as having no video: the tip is shown and the failure action does not
    // run.
    if (!host || !host->CallBool("isRewardLoaded")) {
        ShowTip(kTipNoVideo);
        return;
    }
    if (AppEdition::IsSecond())
        if (SoundMgr* sound = SoundMgr::Instance) sound->WatchVedioStart();
    // Raised before the host is called, so an answer given from inside the call would still be
    // accepted.
    rewardPending_ = true;
    host->Call("showReward");
}

void HostCall::RewardSuccessAndroid(const std::string&) { RewardVedioAction(true); }
void HostCall::RewardFailedAndroid(const std::string&) { RewardVedioAction(false); }

void HostCall::RewardVedioAction(bool _success) {
    if (!rewardPending_) {
        Log::Warning("HostCall: a video {} arrived with no video shown; ignored", _success ? "success" : "failure");
        return;
    }
    // Lowered before the actions run: a reward that starts another video raises it again, and
    // clearing it afterwards would make that video's answer be ignored.
    rewardPending_ = false;
    if (_success) {
        // Set before the reward runs, so an interstitial requested by the reward itself is already
        // covered by the skip.
        interFree = true;
        if (success) {
            // RewardVedio assigns to the static success; running the copy keeps that assignment
            // from destroying the function while it executes.
            Action reward = success;  // the reward may start another request
            reward();
            // The watch is counted only when a success action was set, and after that action has
            // returned.
            if (GameData* data = GameData::Instance) {
                ++data->watchTimes;
                data->SaveWatchTimes();
            }
        }
    } else if (failed) {
        Action onFail = failed;
        onFail();
    }
    TrelkSendEvent("RewardWatchSuccess", _success ? "true" : "false");
    if (AppEdition::IsSecond())
        if (SoundMgr* sound = SoundMgr::Instance) sound->WatchVedioEnd();
    videoAnswered.Fire(_success);
}

void HostCall::NotReadyReward(const std::string&) { ShowTip(kTipNoVideo); }

// --- interstitials

void HostCall::InterstitialVedio(Action _success, Action _failed, Action _unLoading, const std::string& vedioFrom) {
    (void)_success;
    (void)_failed;
    (void)_unLoading;
    (void)vedioFrom;
    GameData* data = GameData::Instance;
    if (!data || data->Lock(kInterLock)) return;
    // A flag, not a count: two videos in a row still skip one interstitial, and the request after
    // that goes to the host. The lock is tested first, so a locked request does not use up the
    // skip.
    if (interFree) {
        interFree = false;
        return;
    }
    HostActivity* host = Host();
    if (!host) return;
    // Only the second edition asks whether an advert is loaded; otherwise showInter is sent
    // without asking.
    if (AppEdition::IsSecond() && !host->CallBool("isInterLoaded")) return;
    host->Call("showInter");
}

// The text decides only whether the event is sent; advertClosed fires for any text, so screens
// waiting on it always continue.
void HostCall::InterstitialActionAndroid(const std::string& arg) {
    if (AppEdition::IsSecond())
        if (SoundMgr* sound = SoundMgr::Instance) sound->WatchVedioEnd();
    if (arg == "true") TrelkSendEvent("InterWatchSuccess", "true");
    advertClosed.Fire();
}

void HostCall::InterstitialActionIOS(const std::string&) {
    if (SoundMgr* sound = SoundMgr::Instance) sound->WatchVedioEnd();
    TrelkSendEvent("InterWatchSuccess", "true");
    advertClosed.Fire();
}

void HostCall::SoundSwitch(const std::string& arg) {
    SoundMgr* sound = SoundMgr::Instance;
    if (!sound) return;
    // The text is the sound state wanted: "false" ends the video mode and "true" starts it. Any
    // other text changes nothing.
    if (arg == "false")
        sound->WatchVedioEnd();
    else if (arg == "true")
        sound->WatchVedioStart();
}

// --- reload countdowns

void HostCall::ReloadReward(const std::string&) {
    // A repeated callback during a countdown starts it again from the full waitTime.
    tickNumReward = waitTime;
    isTickReward = true;
}

void HostCall::ReloadInter(const std::string&) {
    tickNumInter = waitTime;
    isTickInter = true;
}

void HostCall::UpdateReload(float dt) {
    if (isTickReward) {
        tickNumReward -= dt;
        // The test is strictly below zero: with 20 s and frames of 0.5 s, frame 40 reaches exactly
        // 0 and frame 41 sends LoadReward. The flag drops first, so each countdown asks once.
        if (tickNumReward < 0.0f) {
            isTickReward = false;
            if (HostActivity* host = Host()) host->Call("LoadReward");
        }
    }
    if (isTickInter) {
        tickNumInter -= dt;
        if (tickNumInter < 0.0f) {
            isTickInter = false;
            if (HostActivity* host = Host()) host->Call("LoadInter");
        }
    }
}

// --- analytics and rating

void HostCall::TrelkSendEvent(const std::string& action, const std::string& label) {
    if (HostActivity* host = Host()) host->Call("TrelkLog", {action, label});
}

void HostCall::GoNice() {
    if (HostActivity* host = Host()) host->Call("RequestNiceAndroid");
}

void HostCall::RequestNice() {
    if (!AppEdition::IsSecond()) return;
    ratingAsked.Fire();
}

// --- callbacks by name

bool HostCall::OnHostMessage(const std::string& method, const std::string& arg) {
    using Handler = void (HostCall::*)(const std::string&);
    // Built once, on the first message. The keys must match the host's callback names letter for
    // letter; a handler not listed here cannot be reached by name.
    static const std::unordered_map<std::string, Handler> handlers = {
        {"RewardSuccessAndroid", &HostCall::RewardSuccessAndroid},
        {"RewardFailedAndroid", &HostCall::RewardFailedAndroid},
        {"ReloadReward", &HostCall::ReloadReward},
        {"ReloadInter", &HostCall::ReloadInter},
        {"SoundSwitch", &HostCall::SoundSwitch},
        {"InterstitialActionAndroid", &HostCall::InterstitialActionAndroid},
        {"InterstitialActionIOS", &HostCall::InterstitialActionIOS},
        {"NotReadyReward", &HostCall::NotReadyReward},
        {"onPaySuccess", &HostCall::onPaySuccess},
        {"onPayFailed", &HostCall::onPayFailed},
        {"onPayCancel", &HostCall::onPayCancel},
    };
    auto it = handlers.find(method);
    if (it == handlers.end()) return false;
    (this->*(it->second))(arg);
    return true;
}

}  // namespace wm
