// StreetEventLinks: the street events' calls into the player state, screens, HUD, sound and host.
#include "street/StreetEventLinks.h"

#include <string>

#include "audio/SoundController.h"
#include "audio/SoundMgr.h"
#include "platform/HostCall.h"
#include "player/FeatureLock.h"
#include "player/GameData.h"
#include "street/StreetNotices.h"

namespace wm {

namespace {
// Feature lock 0 opens sale offers.
// The superstar music, and the street's, which steps back to this share of its volume while the
// show plays: the two tunes differ in key and tempo and would clash at full volume.
constexpr int kSuperSound = 14;
constexpr int kStreetMusic = 1;
constexpr float kStreetMusicDuringShow = 0.25f;

SoundController* StreetMusic(SoundMgr& sound) {
    auto it = sound.bgmList.find(kStreetMusic);
    return it != sound.bgmList.end() ? it->second.Get() : nullptr;
}
// The sale tutorial: its step, and where its pointer sits above the shop (UI units).
constexpr int kSaleGuideStep = 8;
constexpr glm::vec2 kSaleGuideOffset{0.0f, 100.0f};
}  // namespace

bool StreetEventLinks::SaleOpen() { return GameData::Instance && !GameData::Instance->Lock(FeatureLock::Sale); }
bool StreetEventLinks::BuyDouble() { return GameData::Instance && GameData::Instance->buyDouble; }
bool StreetEventLinks::BuyTimePackage() { return GameData::Instance && GameData::Instance->buyTimePackage == 1.0f; }
int StreetEventLinks::OpenLevel() { return GameData::Instance ? GameData::Instance->openLevel : 0; }

bool StreetEventLinks::AnyScreenOpen() { return StreetNotices::AnyScreenOpen(); }
void StreetEventLinks::OpenSaleGuide(Node* plot, std::function<void()> done) {
    StreetNotices::OpenGuide(kSaleGuideStep, plot, false, kSaleGuideOffset, std::move(done));
}

void StreetEventLinks::SaleRan(float progress, float second) { StreetNotices::saleBoostRan.Fire(progress, second); }
void StreetEventLinks::SaleEnd() { StreetNotices::saleBoostEnded.Fire(); }
void StreetEventLinks::MorePeopleRan(float progress, float second) {
    StreetNotices::morePeopleRan.Fire(progress, second);
}
void StreetEventLinks::MorePeopleEnd() { StreetNotices::morePeopleEnded.Fire(); }
void StreetEventLinks::UpdateEarningText() { StreetNotices::earningChanged.Fire(); }
void StreetEventLinks::MoneyEffect() { StreetNotices::doubleBought.Fire(); }

void StreetEventLinks::PlaySuperMusic(Node* source) {
    SoundMgr* sound = SoundMgr::Instance;
    if (!sound) return;
    sound->PlaySound(kSuperSound, {}, true, source, true);
    if (SoundController* street = StreetMusic(*sound)) street->FadeMin(street->maxVolum * kStreetMusicDuringShow);
}
void StreetEventLinks::StopSuperMusic() {
    SoundMgr* sound = SoundMgr::Instance;
    if (!sound) return;
    sound->StopSound(kSuperSound, true);
    if (SoundController* street = StreetMusic(*sound)) street->FadeMax();
}
void StreetEventLinks::SendEvent(std::string_view action, std::string_view label) {
    if (HostCall::Instance) HostCall::Instance->TrelkSendEvent(std::string(action), std::string(label));
}

}  // namespace wm
