// GifMgr: the timed gift's countdown, its readiness wiggle, the coin burst and
// the payment.
#include "activities/GifMgr.h"

#include <cmath>

#include <fmt/format.h>

#include "audio/SoundMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "player/SaveRecord.h"
#include "ui/TweenClass.h"

namespace wm {

namespace {

// A flying coin bursts for 0.15 s and flies for 0.3 s; it clinks when it lands.
constexpr float kCoinFlightSeconds = 0.45f;

void Show(const Ref<Text>& text, bool shown) {
    if (text) text->node()->SetActive(shown);
}

}  // namespace

void GifMgr::OnCloned(const CloneMap& map) {
    map.Remap(timeText);
    map.Remap(goldText);
    map.Remap(image);
    map.Remap(icon);
    map.Remap(CoinStartPos);
    map.Remap(CoinEndPos);
}

void GifMgr::Start() {
    lastGiftTime = SaveRecords::GetText(giftKey);
    if (lastGiftTime.empty() || !LocalClock::Parse(lastGiftTime)) {
        if (!lastGiftTime.empty())
            Log::Warning(
                "GifMgr: saved \"{}\" holds \"{}\", not a date-time; the "
                "countdown starts now",
                giftKey, lastGiftTime);
        SaveGiftTime();
    }
    OpenCompleteInit();
    UpdateCountdown();
}

void GifMgr::Update(float) {
    if (!canGetGift && !giving_) UpdateCountdown();
}

std::int64_t GifMgr::ElapsedSeconds() const {
    const auto last = LocalClock::Parse(lastGiftTime);
    if (!last) return 0;
    return std::int64_t(Engine::Get().clock.Now()) - std::int64_t(*last);
}

std::string GifMgr::CountdownText(std::int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    return fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

void GifMgr::UpdateCountdown() {
    std::int64_t elapsed = ElapsedSeconds();
    if (elapsed < 0) {
        // The clock was set back past the last gift: the wait starts again from now
        // instead of growing by however far the clock went back.
        Log::Warning(
            "GifMgr: the clock reads {} s before the last gift; the "
            "countdown restarts",
            -elapsed);
        SaveGiftTime();
        elapsed = 0;
    }
    const std::int64_t wait = std::llround(double(giftMin) * 60.0);
    if (elapsed >= wait) {
        canGetGift = true;
        Show(timeText, false);
        PlayReady();
        return;
    }
    if (timeText) timeText->SetText(CountdownText(wait - elapsed));
}

void GifMgr::OpenCompleteInit() {
    node()->SetActive(true);
    if (image) image->SetEnabled(true);
    Show(timeText, !canGetGift);
    Show(goldText, true);
    if (goldText) goldText->SetText(std::to_string(gold));
}

void GifMgr::GetGift() {
    if (!canGetGift || giving_) return;
    giving_ = true;
    canGetGift = false;
    StopReady();
    // Paid and stamped at the tap, so leaving during the burst neither loses the
    // gift nor lets the next start pay it again.
    SaveGiftTime();
    if (GameData* data = GameData::Instance) data->SaveMoney(Gold, gold, MoneySource::TimedGift);
    GifYiet();
}

void GifMgr::GifYiet() {
    coinsLeft_ = kCoinCount;
    Ref<GifMgr> self(this);
    TweenManager& tweens = TweenManager::Get();
    for (int i = 0; i < kCoinCount; ++i)
        tweens.Invoke(this, kCoinInterval * float(i), [self] {
            if (self) self->CreateGoldIcon();
        });
    // After the last coin the icon hides for a while, then shows the next
    // countdown.
    tweens.Invoke(this, kCoinInterval * float(kCoinCount), [self] {
        if (!self) return;
        if (self->image) self->image->SetEnabled(false);
        Show(self->timeText, false);
        Show(self->goldText, false);
        TweenManager::Get().Invoke(self.Get(), kHiddenSeconds, [self] {
            if (self) self->FinishGift();
        });
    });
}

void GifMgr::CreateGoldIcon() {
    Node* from = CoinStartPos ? CoinStartPos.Get() : node();
    Node* to = CoinEndPos && CoinEndPos->parent() ? CoinEndPos->parent() : nullptr;
    if (!to) return;
    TweenClass::CreateGoldIcon(from->position(), to->position(), from, coinIcon, 1.0f);
    TweenManager::Get().Invoke(this, kCoinFlightSeconds, [] {
        if (SoundMgr* sound = SoundMgr::Instance) sound->PlaySound(kCoinSound);
    });
}

void GifMgr::FinishGift() {
    giving_ = false;
    if (goldText) goldText->SetText(std::to_string(gold));
    if (image) image->SetEnabled(true);
    Show(goldText, true);
    UpdateCountdown();
    Show(timeText, !canGetGift);
    TweenClass::TweenBedRoom(IconNode(), 0.0f);
}

Node* GifMgr::IconNode() { return icon ? icon.Get() : node(); }

void GifMgr::PlayReady() {
    if (tween_.IsAlive()) return;
    Node* n = IconNode();
    // A slow swell and back, over and over, until the tap.
    tween_ = TweenManager::Get().Scale(n, 1.15f, 0.45f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

void GifMgr::StopReady() {
    tween_.Kill();
    IconNode()->SetLocalScale(glm::vec3(1.0f));
}

void GifMgr::SaveGiftTime() {
    lastGiftTime = Engine::Get().clock.NowText();
    SaveRecords::SetText(giftKey, lastGiftTime);
}

}  // namespace wm
