// GifMgr: the HUD's timed gift. It counts down giftMin minutes from the last
// gift (saved under "GetGiftKey_" as a local date-time), then wiggles to say it
// is ready; a tap bursts twenty coins to the gold counter, pays `gold` once and
// starts the countdown again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class GifMgr : public Component, public Singleton<GifMgr> {
    WM_COMPONENT(GifMgr)
public:
    // Minutes between gifts; usually 15.
    float giftMin = 15.0f;
    // Gold the gift pays, printed on the icon.
    std::int32_t gold = 500;
    // The waiting time is over and the icon waits for its tap.
    bool canGetGift = false;
    // Local date-time of the last gift ("YYYY-MM-DD HH:MM:SS").
    std::string lastGiftTime;
    static constexpr std::string_view giftKey = "GetGiftKey_";

    Ref<Text> timeText;  // the countdown
    Ref<Text> goldText;  // the amount
    Ref<Image> image;    // the icon's picture, hidden while its coins fly
    Ref<Node> icon;      // what the attention animation moves; the component's node
                         // when unset
    Ref<Node> CoinStartPos;
    Ref<Node> CoinEndPos;  // the coins fly to its parent
    std::string coinIcon = "UI/Icon/gold";

    static constexpr int kCoinCount = 20;
    static constexpr float kCoinInterval = 0.05f;  // seconds between two coins
    static constexpr float kHiddenSeconds = 3.0f;  // the icon stays hidden after the last coin
    static constexpr int kCoinSound = 5;

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
    void OnCloned(const CloneMap& map) override;
    // Reads the last gift's time; a first start stores now, so the first gift
    // comes giftMin later.
    void Start() override;
    void Update(float dt) override;

    // Shows the time left, or turns ready once it has run out.
    void UpdateCountdown();
    // Shows the icon, its picture, the countdown (unless ready) and the amount.
    void OpenCompleteInit();
    // The icon's tap: while ready, pays the gift and runs the coin burst;
    // otherwise nothing.
    void GetGift();
    // True from the tap until the icon shows again.
    bool giving() const { return giving_; }

    // "MM:SS" of the seconds left, whole seconds, never negative.
    static std::string CountdownText(std::int64_t secondsLeft);
    // Whole seconds since lastGiftTime; 0 when it cannot be read.
    std::int64_t ElapsedSeconds() const;

private:
    void GifYiet();
    void CreateGoldIcon();
    void FinishGift();
    void PlayReady();
    void StopReady();
    void SaveGiftTime();
    Node* IconNode();
    bool giving_ = false;
    int coinsLeft_ = 0;
    Tween tween_;
};

}  // namespace wm
