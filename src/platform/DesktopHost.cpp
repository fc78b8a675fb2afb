// DesktopHost: answering the bridge's calls.
#include "platform/DesktopHost.h"

#include <fmt/format.h>

#include "config/ProtobufMsg.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "locale/LanguageMgr.h"
#include "platform/HostMessageQueue.h"

namespace wm {

// Takes the game's calls by method name and reports the outcomes back by name through
// HostMessageQueue. Call and CallBool pick the handler, the Show methods put up the single
// overlay, and kind_ records which one is up. An advert ends through Update's countdown or
// CloseAdvert, a sheet through its buttons, and kind_ is cleared before the outcome is sent.
// Install needs an existing Engine and reuses the node and component it finds, so a second call
// replaces the options and keeps the host.
DesktopHost* DesktopHost::Install(const DesktopHostOptions& options) {
    if (!Engine::Exists()) {
        Log::Error("DesktopHost: no engine to run in");
        return nullptr;
    }
    Node& root = Engine::Get().persistentScene().root();
    Node* node = root.FindChild("[DesktopHost]");
    if (!node) node = root.AddChild("[DesktopHost]");
    auto* host = node->GetComponent<DesktopHost>();
    if (!host) host = node->AddComponent<DesktopHost>();
    host->options = options;
    // Both flags start from the option, so the first adverts can show before any LoadReward or
    // LoadInter arrives.
    host->rewardLoaded_ = options.adsReady;
    host->interLoaded_ = options.adsReady;
    HostActivity::SetCurrent(host);
    return host;
}

void DesktopHost::OnDestroy() {
    // The check leaves the registration alone when another host has been made current since.
    if (HostActivity::Current() == this) HostActivity::SetCurrent(nullptr);
}

// A missing argument reads as empty text and a boolean as "true" or "false". HostArg holds just
// these two types, so the final get cannot throw.
std::string DesktopHost::Arg(const HostArgs& args, std::size_t i) {
    if (i >= args.size()) return {};
    if (const auto* text = std::get_if<std::string>(&args[i])) return *text;
    return std::get<bool>(args[i]) ? "true" : "false";
}

void DesktopHost::Send(const std::string& method, const std::string& arg) {
    const std::string& object = options.receiver;
    if (auto* queue = HostMessageQueue::Get()) queue->Send(object, method, arg);
}

bool DesktopHost::CallBool(const std::string& method, const HostArgs& args) {
    (void)args;
    // A loaded advert counts as ready only while no overlay is up, the same test ShowReward makes.
    if (method == "isRewardLoaded") return rewardLoaded_ && kind_ == Kind::None;
    if (method == "isInterLoaded") return interLoaded_ && kind_ == Kind::None;
    Log::Warning("DesktopHost: no boolean method \"{}\"", method);
    return false;
}

void DesktopHost::Call(const std::string& method, const HostArgs& args) {
    if (method == "showReward") {
        ShowReward();
    } else if (method == "showInter") {
        ShowInter();
    } else if (method == "LoadReward") {
        // Without advertising (--ads none) nothing ever loads.
        rewardLoaded_ = options.adsReady;
    } else if (method == "LoadInter") {
        interLoaded_ = options.adsReady;
    } else if (method == "TrelkLog") {
        RecordEvent(Arg(args, 0), Arg(args, 1));
    } else if (method == "RequestNiceAndroid") {
        ShowRating();
    } else if (method == "hostPayForProduct") {
        ShowStore(Arg(args, 0));
    } else {
        Log::Warning("DesktopHost: no method \"{}\"", method);
    }
}

void DesktopHost::RecordEvent(const std::string& action, const std::string& label) {
    analytics.Append(Engine::Get().clock.NowText(), action, label);
}

// --- adverts

void DesktopHost::ShowReward() {
    if (!rewardLoaded_ || kind_ != Kind::None) {
        Send("NotReadyReward");
        return;
    }
    rewardLoaded_ = false;  // an advert plays once; the bridge asks for the next one
    remaining_ = options.videoSeconds;
    Send("SoundSwitch", "true");
    Present(Kind::Reward, "Advertisement", "Watch to the end for your reward", "", "Close");
    // A length of zero or less pays out here, without waiting for an Update.
    if (remaining_ <= 0.0f) FinishReward(true);
}

void DesktopHost::ShowInter() {
    // Unlike a rewarded video, a refused interstitial sends no message back.
    if (!interLoaded_ || kind_ != Kind::None) return;
    interLoaded_ = false;
    remaining_ = kInterSeconds;
    Send("SoundSwitch", "true");
    Present(Kind::Inter, "Advertisement", "", "", "Skip");
    if (options.autoAnswer) FinishInter(true);
}

// The result goes first, then the sound message, then ReloadReward, which starts the bridge's wait
// before it calls LoadReward. Until that call rewardLoaded_ stays false.
void DesktopHost::FinishReward(bool watched) {
    Dismiss();
    Send(watched ? "RewardSuccessAndroid" : "RewardFailedAndroid");
    Send("SoundSwitch", "false");
    Send("ReloadReward");
}

void DesktopHost::FinishInter(bool watched) {
    Dismiss();
    Send("SoundSwitch", "false");
    Send("InterstitialActionAndroid", watched ? "true" : "false");
    Send("ReloadInter");
}

void DesktopHost::CloseAdvert() {
    // Success depends on the time left: a 5 second video closed after 3 seconds has 2 left and
    // reports failure.
    if (kind_ == Kind::Reward) FinishReward(remaining_ <= 0.0f);
    if (kind_ == Kind::Inter) FinishInter(false);
}

void DesktopHost::Update(float) {
    if (kind_ != Kind::Reward && kind_ != Kind::Inter) return;
    // Unscaled time keeps the advert running while the game's time scale is zero.
    remaining_ -= Engine::Get().time.unscaledDeltaTime;
    RefreshCountdown();
    if (remaining_ > 0.0f) return;
    if (kind_ == Kind::Reward)
        FinishReward(true);
    else
        FinishInter(true);
}

// --- store

void DesktopHost::ShowStore(const std::string& productId) {
    if (kind_ != Kind::None) {
        Send("onPayFailed", productId);  // one sheet at a time, as a phone's store
        return;
    }
    // Kept in a member because the buy and cancel buttons carry no id, and the answer still needs
    // it after Dismiss.
    product_ = productId;
    // Stays "?" when the tables are not loaded or no row has this product id.
    std::string price = "?";
    if (ProtobufMsg* tables = ProtobufMsg::Instance) {
        // Only cn shows the yuan price; cnt and the other languages show dollars.
        const bool cn = LanguageMgr::Instance && LanguageMgr::Instance->type == LanguageMgr::cn;
        for (const auto& row : tables->iap.items())
            if (row.productid() == productId) price = cn ? fmt::format("¥{}", row.pricecn()) : fmt::format("${}", row.price());
    }
    Present(Kind::Store, "Store", productId + "  " + price, "Buy", "Cancel");
    // The unattended answer is always the buy button, so options.store alone decides between
    // success, failure and cancel.
    if (options.autoAnswer) BuyProduct();
}

void DesktopHost::BuyProduct() {
    // Outside the store sheet this does nothing, so a stray call cannot report a purchase for an
    // old product_.
    if (kind_ != Kind::Store) return;
    Dismiss();
    switch (options.store) {
        case DesktopHostOptions::Store::Ok: Send("onPaySuccess", product_); break;
        case DesktopHostOptions::Store::Fail: Send("onPayFailed", product_); break;
        case DesktopHostOptions::Store::Cancel: Send("onPayCancel", product_); break;
    }
}

void DesktopHost::CancelProduct() {
    if (kind_ != Kind::Store) return;
    Dismiss();
    Send("onPayCancel", product_);
}

// --- rating

void DesktopHost::ShowRating() {
    if (kind_ != Kind::None) return;
    Present(Kind::Rating, "Enjoying Wendlemark?", "Rate us in the store", "Rate", "Not now");
    // Unattended runs decline, so they never log that the player chose to rate.
    if (options.autoAnswer) RateLater();
}

void DesktopHost::RateNow() {
    if (kind_ != Kind::Rating) return;
    Log::Info("DesktopHost: the player chose to rate the game");
    Dismiss();
}

void DesktopHost::RateLater() {
    if (kind_ == Kind::Rating) Dismiss();
}

}  // namespace wm
