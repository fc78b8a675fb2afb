// HostCall: the game's channel to the native host: rewarded videos and interstitials with their
// reload countdowns, analytics events, the rating request and the results of purchases.
//
// Calls go out by method name to the host activity (HostActivity::Current()); the host answers by
// callback name through HostMessageQueue, on the main thread between frames. Only the callbacks
// listed below are taken. A video or purchase result counts once, for a request that is still
// waiting for it: a repeated or unasked-for result is logged and grants nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "platform/HostReceiver.h"
#include "player/FeatureLock.h"

namespace wm {

class HostActivity;

class HostCall : public Component, public Singleton<HostCall>, public HostReceiver {
    WM_COMPONENT(HostCall)
public:
    using Action = std::function<void()>;

    // Reward of the video asked for last, and what to do when it fails; replaced by each request.
    static inline Action success;
    static inline Action failed;
    // Taken by the request operations and not used.
    static inline Action unLoading;

    // IAP row of the purchase asked for last; kept until the next purchase.
    std::int32_t payIndex = 0;
    bool isTickReward = false;
    bool isTickInter = false;
    float tickNumReward = 0.0f;  // seconds left before "LoadReward"
    float tickNumInter = 0.0f;   // seconds left before "LoadInter"
    float waitTime = 20.0f;      // seconds of both reload countdowns
    // The next interstitial request is skipped (a rewarded video was just watched).
    bool interFree = false;

    // Texts of the tips shown from here.
    static constexpr int kTipNoVideo = 163;
    static constexpr int kTipPaySuccess = 166;
    static constexpr int kTipPayFailed = 167;
    static constexpr int kTipPayCancel = 168;
    // IAP row of the time package, and what it grants.
    static constexpr int kTimePackageRow = 10;
    // IAP row of the first-purchase pack (the doubled earning and a free shop).
    static constexpr int kFirstCostRow = 11;
    static constexpr std::int64_t kTimePackageSeconds = 600;
    static constexpr std::int64_t kTimePackageDiamonds = 350;
    // Feature lock that holds interstitials back for new players.
    static constexpr int kInterLock = FeatureLock::InterVedio;

    // --- what the host answered, as notices the screens act on (scene/HostLinks.cpp connects them)
    // A tip for the player by text id: no video ready, a purchase succeeded, failed or was cancelled.
    Signal<int> tipShown;
    // A purchase went to the store and waits for its answer.
    Signal<> purchaseStarted;
    // A purchase's answer arrived (after its tip and what it granted).
    Signal<> purchaseAnswered;
    // A diamond pack (IAP row) was paid for; the diamond store grants it.
    Signal<std::int32_t> diamondPackPaid;
    // The first-purchase pack was paid for; its screen grants it.
    Signal<> firstCostPaid;
    // The time package was paid for: first this, then its gold and diamonds are granted, then
    // timePackageGranted.
    Signal<> timePackagePaid;
    Signal<> timePackageGranted;
    // A rewarded video ended: watched to the end, or not.
    Signal<bool> videoAnswered;
    // An interstitial advert closed.
    Signal<> advertClosed;
    // Second edition: the moment to ask the player for a rating.
    Signal<> ratingAsked;
    // The street's income per second; the time package pays kTimePackageSeconds of it. Set by the
    // scene's assembly; without it the package grants no gold.
    std::function<std::int64_t()> incomePerSecond;

    HostCall() = default;
    HostCall(const HostCall& other);

    // Becomes Instance, obtains the host activity and takes callbacks under its object's name.
    void Awake() override;
    void OnDestroy() override;
    // The reload countdowns.
    void Update(float dt) override;

    // --- offered to the game
    // Shows a rewarded video; `_success` runs once it was watched to the end, `_failed` (may be
    // empty) when it was not. With no video ready: tip 163 and nothing else.
    void RewardVedio(Action _success, Action _failed = {}, Action _unLoading = {}, const std::string& _vedioFrom = {});
    // Shows an interstitial unless feature lock 8 is closed or a rewarded video was just watched.
    void InterstitialVedio(Action _success = {}, Action _failed = {}, Action _unLoading = {},
                           const std::string& vedioFrom = {});
    // Sends an analytics event (both texts unchanged) to the host's "TrelkLog".
    virtual void TrelkSendEvent(const std::string& action, const std::string& label);
    // Buys IAP row `buyIndex` through the store; the loading screen covers the wait.
    void payForProduct(std::int32_t buyIndex, bool subs = false);
    // Buys the first-purchase pack (its own row, 11).
    void FirstCost();
    // Asks the host for the store-rating flow.
    void GoNice();
    // Second edition: announces ratingAsked (the rating request screen opens); first edition: nothing.
    virtual void RequestNice();
    // What a purchase's success and failure actions run.
    void IOSSuccess();
    void IOSFailed();
    void IOSCancle();

    // --- callbacks from the host (also reachable by name through OnHostMessage)
    void RewardSuccessAndroid(const std::string& arg = {});
    void RewardFailedAndroid(const std::string& arg = {});
    void ReloadReward(const std::string& arg = {});
    void ReloadInter(const std::string& arg = {});
    void SoundSwitch(const std::string& arg);
    void InterstitialActionAndroid(const std::string& arg);
    void InterstitialActionIOS(const std::string& arg = {});
    void NotReadyReward(const std::string& arg = {});
    void onPaySuccess(const std::string& arg = {});
    void onPayFailed(const std::string& arg = {});
    void onPayCancel(const std::string& arg = {});
    bool OnHostMessage(const std::string& method, const std::string& arg) override;

    // Result of a rewarded video: success or failure.
    void RewardVedioAction(bool _success);
    void UpdateReload(float dt);

    // A video or a purchase was started and has not been answered yet.
    bool rewardPending() const { return rewardPending_; }
    bool payPending() const { return payPending_; }

private:
    void TimePackageGrant();
    void ShowTip(int textId) { tipShown.Fire(textId); }
    HostActivity* Host() const;

    HostActivity* jo = nullptr;  // the host activity, obtained once
    std::string receiverName_;
    bool rewardPending_ = false;
    bool payPending_ = false;
};

}  // namespace wm
