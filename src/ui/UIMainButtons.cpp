// UIMain: the HUD's buttons: screens, game speed, the video boosts and the car of customers.
#include <functional>

#include "engine/core/Engine.h"
#include "platform/HostCall.h"
#include "player/FeatureLock.h"
#include "player/GameData.h"
#include "street/PlanMgr.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UITip.h"

namespace wm {

namespace {


// A locked feature answers with its lock text instead of acting.
bool TellLocked(int lock) {
    // Missing player data counts as locked, but without a tip, since the lock text comes from that
    // same data. A true result means the caller must stop.
    GameData* data = GameData::Instance;
    if (!data) return true;
    if (!data->Lock(lock)) return false;
    if (UIRoot* root = UIRoot::Instance; root && root->uiTip) root->uiTip->Tip(data->LockString(lock));
    return true;
}

// No host means no video, and a video that does not finish grants nothing.
void WithVideo(std::function<void()> success) {
    if (HostCall::Instance) HostCall::Instance->RewardVedio(std::move(success), nullptr);
}

}  // namespace

void UIMain::Role() {
    if (UIRoot* root = UIRoot::Instance; root && root->uiRole) root->Open(root->uiRole);
}

void UIMain::Setting() {
    if (UIRoot* root = UIRoot::Instance; root && root->uiSetting) root->Open(root->uiSetting);
}

void UIMain::OpenView(Node* o) {
    if (o) o->SetActive(true);
}

void UIMain::Accelerate() {
    // Held by reference, so the assignment below changes the engine's own time scale. Comparing
    // floats exactly works here because 1 and 2, the two values written, have exact
    // representations.
    float& scale = Engine::Get().time.timeScale;
    scale = scale == 1.0f ? 2.0f : 1.0f;
    if (accelerateOn) accelerateOn->SetActive(scale != 1.0f);
}

void UIMain::SaleBtn() {
    // The lock is tested first so that a locked tap gets its explanation; a tap while the boost
    // already runs is ignored before a video is requested.
    if (TellLocked(FeatureLock::AllSale) || PlanMgr::allDouble) return;
    // The callback captures nothing and looks the singletons up when the video succeeds, as they
    // may have changed since the tap. The tip screen closes only then, so a video that fails
    // leaves it open.
    WithVideo([] {
        UIRoot* root = UIRoot::Instance;
        if (root && root->uiSaleTip) root->Close(root->uiSaleTip);
        if (PlanMgr* plan = PlanMgr::Instance) plan->DoubleSale(true);
    });
}

void UIMain::MorePeopleBtn() {
    if (TellLocked(FeatureLock::Fame) || PlanMgr::isMorePeople) return;
    WithVideo([] {
        if (PlanMgr* plan = PlanMgr::Instance) plan->MorePeople();
    });
}

void UIMain::CarPeopleClick() {
    if (UIRoot* root = UIRoot::Instance; root && root->uiCarPeople) root->Open(root->uiCarPeople);
}

// A set `isCarPeople` means the cool-down is counting, not that the car is available.
// CarPeopleUpdate counts from the zero written here and brings the button back once
// `carPeopleTime` has passed.
void UIMain::RestartCarPeople() {
    if (Node* button = carPeopleBtn.Get()) button->SetActive(false);
    isCarPeople = true;
    carPeopleCount = 0.0f;
}

// The cool-down starts even if there is no street to receive the car.
void UIMain::SendCarPeople() {
    if (PlanMgr* plan = PlanMgr::Instance) plan->PeopleDriveCar();
    RestartCarPeople();
}

// The refusal: no car is sent, yet the button goes away and the cool-down runs just as after an
// accepted offer.
void UIMain::CarPeopleClickFalse() {
    if (UIRoot* root = UIRoot::Instance; root && root->uiCarPeople) root->Close(root->uiCarPeople);
    RestartCarPeople();
}

void UIMain::CarPeople() {
    // The video may finish long after the tap, so the callback holds a Ref and tests it instead of
    // relying on `this`.
    Ref<UIMain> self(this);
    WithVideo([self] {
        if (self) self->CarPeopleDiamond();
    });
}

// CarPeople ends here as well, once its video has succeeded. The cool-down is restarted before the
// screen closes, so whatever the closing triggers finds the button already hidden.
void UIMain::CarPeopleDiamond() {
    SendCarPeople();
    if (UIRoot* root = UIRoot::Instance; root && root->uiCarPeople) root->Close(root->uiCarPeople);
}

void UIMain::GuideCarPeople() { SendCarPeople(); }

}  // namespace wm
