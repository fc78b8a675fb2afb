// UIDayGet2: filling the day-task screen, its claim, the video double and the tutorial's close.
#include "activities/UIDayGet2.h"

#include "activities/DayNightMgr.h"
#include "activities/UIDayGet.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "ui/ScreenText.h"
#include "ui/UIMain.h"
#include "ui/UIMoney.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Pays the day task's reward through Pay, from either Get or GuideClose, both of which require
// Claimable. Open stores the plain reward in money, and Double replaces it with twice the day
// reward after a video, so Get pays whatever money holds at the tap. Pay then calls DayGot, which
// marks the reward claimed; opened again, the screen shows its close button instead.
void Show(const Ref<Node>& n, bool on) {
    if (n) n->SetActive(on);
}

// Complete and not claimed yet today: the only state in which the screen pays.
bool Claimable(const DayNightMgr* mgr) { return mgr && mgr->GetComplete() && DayNightMgr::got == 0; }

}  // namespace

void UIDayGet2::OnCloned(const CloneMap& map) {
    map.Remap(des);
    map.Remap(desProgress);
    map.Remap(desReward);
    map.Remap(desRewardDouble);
    map.Remap(isComplete);
    map.Remap(progress);
    map.Remap(red);
    map.Remap(getObj);
    map.Remap(doubleObj);
    map.Remap(closeObj);
}

void UIDayGet2::Open() {
    DayNightMgr* mgr = DayNightMgr::Instance;
    if (!mgr) return;
    money = mgr->GetNumber();
    if (des) des->SetText(mgr->GetTaskDescripts());
    if (desProgress) desProgress->SetText(mgr->GetProgressText());
    if (desReward)
        desReward->SetText(ScreenText::Get(kTextReward_155) + ScreenText::Short(money) +
                           ScreenText::Get(kTextGold_153));
    if (desRewardDouble) desRewardDouble->SetText(ScreenText::Short(2 * money));
    if (progress) progress->SetFillAmount(mgr->GetProgress());
    const bool complete = Claimable(mgr);
    // The label follows GetComplete alone: a task already claimed still reads as complete, while
    // its claim buttons are hidden.
    if (isComplete) isComplete->SetText(ScreenText::Get(mgr->GetComplete() ? kTextComplete : kTextInProgress));
    Show(red, complete);
    Show(getObj, complete);
    Show(doubleObj, complete);
    Show(closeObj, !complete);
}

void UIDayGet2::Get() {
    if (!IsShown() || !Claimable(DayNightMgr::Instance)) return;
    // The double button is hidden after a video, and that is how the notice learns that the amount
    // was doubled.
    Pay(money, doubleObj && !doubleObj->activeSelf());
    if (UIRoot* root = UIRoot::Instance) root->Close(this);
    if (HostCall* host = HostCall::Instance) {
        host->InterstitialVedio();
        host->TrelkSendEvent("dayTask", "Get");
    }
}

void UIDayGet2::Double() {
    HostCall* host = HostCall::Instance;
    if (!host) return;
    Ref<UIDayGet2> self(this);
    host->RewardVedio([self] {
        UIDayGet2* s = self.Get();
        DayNightMgr* mgr = DayNightMgr::Instance;
        if (!s || !s->IsShown() || !mgr) return;
        // Taken from GetNumber, not from money, so a repeated callback cannot double twice: 500
        // gives 1000 both times.
        s->money = 2 * mgr->GetNumber();
        Show(s->doubleObj, false);
    });
}

void UIDayGet2::GuideClose() {
    DayNightMgr* mgr = DayNightMgr::Instance;
    // A tutorial tap before the task is complete neither pays nor closes.
    if (!IsShown() || !Claimable(mgr)) return;
    // Worked out afresh, so it pays twice the reward whether or not Double has run.
    Pay(2 * mgr->GetNumber(), false);
    if (UIRoot* root = UIRoot::Instance) root->Close(this);
}

void UIDayGet2::CloseTask() {
    if (UIRoot* root = UIRoot::Instance) root->Close(this);
}

void UIDayGet2::Pay(std::int64_t amount, bool doubledEffect) {
    if (GameData* data = GameData::Instance) data->SaveMoney(Gold, amount, MoneySource::DayTask);
    UIRoot* root = UIRoot::Instance;
    if (root && root->uiMain) root->uiMain->TaskGet(false);
    if (DayNightMgr* mgr = DayNightMgr::Instance) mgr->DayGot();
    if (root && root->uiMoney) root->uiMoney->Tip(ScreenText::Short(amount), doubledEffect);
}

}  // namespace wm
