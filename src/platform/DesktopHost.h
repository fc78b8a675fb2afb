// DesktopHost: the native host of the desktop and headless builds. It answers the bridge's
// method calls as a phone's host would, through the same callback names: a rewarded video is a
// full-screen advert with a countdown (watched to the end: success; closed early: failure), an
// interstitial a short skippable advert, a purchase a store sheet (buy, cancel), the rating
// request a small sheet; analytics events go to analytics.jsonl. Headless, the overlays answer
// by themselves: the video after its seconds, the others at once.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsLog.h"
#include "platform/HostActivity.h"

namespace wm {

struct DesktopHostOptions {
    enum class Store { Ok, Fail, Cancel };
    bool adsReady = true;          // --ads ready|none
    Store store = Store::Ok;       // --store: what the sheet's buy button results in
    float videoSeconds = 5.0f;     // --video-seconds: length of a rewarded video
    bool autoAnswer = false;       // headless: nobody taps the overlays
    std::string receiver = "HostCall";  // object name of the bridge in the main scene
};

class DesktopHost : public Component, public HostActivity {
    WM_COMPONENT(DesktopHost)
public:
    static constexpr float kInterSeconds = 3.0f;  // an interstitial's length

    DesktopHostOptions options;
    AnalyticsLog analytics;

    // Creates the host on the node "[DesktopHost]" of the engine's persistent scene (kept across
    // scene switches) and installs it as the host activity.
    static DesktopHost* Install(const DesktopHostOptions& options);

    DesktopHost() = default;
    // A copy is not installed and shows nothing.
    DesktopHost(const DesktopHost& other) : Component(other), HostActivity(), options(other.options) {}

    void OnDestroy() override;
    // Runs the countdown of the overlay on show, in unscaled seconds.
    void Update(float dt) override;

    void Call(const std::string& method, const HostArgs& args = {}) override;
    bool CallBool(const std::string& method, const HostArgs& args = {}) override;

    // What the overlay shows now; Kind::None when nothing.
    enum class Kind { None, Reward, Inter, Store, Rating };
    Kind showing() const { return kind_; }
    bool rewardLoaded() const { return rewardLoaded_; }
    bool interLoaded() const { return interLoaded_; }
    // Seconds left on the overlay's countdown.
    float remaining() const { return remaining_; }

    // The overlay's controls, also what a tap on them does.
    void CloseAdvert();   // the advert's close / skip control
    void BuyProduct();    // the store sheet's buy button
    void CancelProduct(); // the store sheet's cancel button
    void RateNow();       // the rating sheet's buttons
    void RateLater();

    // The overlay's root node (inactive when nothing shows).
    Node* overlay() const { return overlay_.Get(); }

private:
    void ShowReward();
    void ShowInter();
    void ShowStore(const std::string& productId);
    void ShowRating();
    void FinishReward(bool watched);
    void FinishInter(bool watched);
    void Send(const std::string& method, const std::string& arg = {});
    void RecordEvent(const std::string& action, const std::string& label);
    // UI model of the overlay; the window draws it.
    void BuildOverlay();
    void Present(Kind kind, const std::string& title, const std::string& detail, const std::string& okText,
                 const std::string& cancelText);
    void Dismiss();
    void RefreshCountdown();
    static std::string Arg(const HostArgs& args, std::size_t i);

    Kind kind_ = Kind::None;
    bool rewardLoaded_ = false;
    bool interLoaded_ = false;
    bool loadedOnce_ = false;
    float remaining_ = 0.0f;
    std::string product_;
    Ref<Node> overlay_;
    Ref<Text> title_;
    Ref<Text> detail_;
    Ref<Text> countdown_;
    Ref<Node> okButton_;
    Ref<Node> cancelButton_;
};

}  // namespace wm
