// StreetEventLinks: the street events' calls into the player state, screens, HUD, sound and host.
#include "street/StreetEventLinks.h"

#include <string>

#include "audio/SoundMgr.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "ui/UIGuideView.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {
// Feature lock 0 opens sale offers.
constexpr int kSaleLock = 0;
// The superstar music.
constexpr int kSuperSound = 14;
// The sale tutorial: its step, and where its pointer sits above the shop (UI units).
constexpr int kSaleGuideStep = 8;
constexpr glm::vec2 kSaleGuideOffset{0.0f, 100.0f};
}  // namespace

bool StreetEventLinks::SaleOpen() { return GameData::Instance && !GameData::Instance->Lock(kSaleLock); }
bool StreetEventLinks::BuyDouble() { return GameData::Instance && GameData::Instance->buyDouble; }
bool StreetEventLinks::BuyTimePackage() { return GameData::Instance && GameData::Instance->buyTimePackage == 1.0f; }
int StreetEventLinks::OpenLevel() { return GameData::Instance ? GameData::Instance->openLevel : 0; }

bool StreetEventLinks::AnyScreenOpen() { return UIRoot::Instance && !UIRoot::Instance->CanMoveCamera(); }
void StreetEventLinks::OpenSaleGuide(Node* plot, std::function<void()> done) {
    UIRoot* root = UIRoot::Instance;
    if (!root || !root->uiGuideView) return;
    root->uiGuideView->OpenGuide(kSaleGuideStep, plot, false, kSaleGuideOffset, std::move(done));
}

void StreetEventLinks::SaleUpdate(float progress) { (void)progress; }
void StreetEventLinks::SaleText(float second) { (void)second; }
void StreetEventLinks::SaleEnd() {}
void StreetEventLinks::MorePeopleUpdate(float progress) { (void)progress; }
void StreetEventLinks::MorePeopleText(float second) { (void)second; }
void StreetEventLinks::MorePeopleEnd() {}
void StreetEventLinks::UpdateEraningText() {}
void StreetEventLinks::MoneyEffect() {}

void StreetEventLinks::PlaySuperMusic(Node* source) {
    if (SoundMgr* sound = SoundMgr::Instance) sound->PlaySound(kSuperSound, {}, true, source, true);
}
void StreetEventLinks::StopSuperMusic() {
    if (SoundMgr* sound = SoundMgr::Instance) sound->StopSound(kSuperSound, true);
}
void StreetEventLinks::SendEvent(std::string_view action, std::string_view label) {
    if (HostCall::Instance) HostCall::Instance->TrelkSendEvent(std::string(action), std::string(label));
}

}  // namespace wm
