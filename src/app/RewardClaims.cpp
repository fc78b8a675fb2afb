// RewardClaims: the greedy player's claims of the side activities.
#include "app/RewardClaims.h"

#include "activities/AchieveItem.h"
#include "activities/DayNightMgr.h"
#include "activities/GifMgr.h"
#include "activities/UIAchievement.h"
#include "activities/UIDayGet.h"
#include "activities/UIDayGet2.h"
#include "activities/UILoginReward.h"
#include "engine/ui/Button.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

// Takes rewards by calling the same screen operations a player's taps would reach. Answer deals
// with a screen that is already open, and its true means the screen was handled, even if it was
// only closed. TakeWaiting works only while no screen is open and takes one kind of reward per
// call: the gift, then the day task, then achievements. It opens the day task and passes it to
// Answer, so the choice between claiming and closing is made in one place. Both reach
// ClaimAchievements, which closes its screen when done.
bool RewardClaims::Answer(UIBase* screen) {
    UIRoot* root = UIRoot::Instance;
    if (!root || !screen) return false;
    if (screen == root->uiLoginReward.Get()) {
        root->uiLoginReward->Get();
        return true;
    }
    if (screen == root->uiDayGet.Get()) {
        root->uiDayGet->Receive();
        return true;
    }
    if (screen == root->uiDayGet2.Get()) {
        UIDayGet2* task = root->uiDayGet2.Get();
        // getObj being active marks a task that can be claimed; otherwise the screen is just
        // closed so that it does not stay in the way.
        if (task->getObj && task->getObj->activeSelf())
            task->Get();
        else
            task->CloseTask();
        return true;
    }
    if (screen == root->uiAchievement.Get()) {
        ClaimAchievements();
        return true;
    }
    return false;
}

bool RewardClaims::TakeWaiting() {
    UIRoot* root = UIRoot::Instance;
    if (!root || !root->openList.empty()) return false;
    if (GifMgr* gift = GifMgr::Instance; gift && gift->canGetGift && !gift->giving()) {
        gift->GetGift();
        return true;
    }
    const UIMain* hud = root->uiMain.Get();
    const DayNightMgr* day = DayNightMgr::Instance;
    if (hud && hud->taskObj && hud->taskObj->activeInHierarchy() && day && day->GetComplete() && root->uiDayGet2) {
        root->Open(root->uiDayGet2);
        return Answer(root->uiDayGet2.Get());
    }
    if (hud && hud->achieveRed && hud->achieveRed->activeSelf() && root->uiAchievement) {
        root->Open(root->uiAchievement);
        return ClaimAchievements();
    }
    return false;
}

bool RewardClaims::ClaimAchievements() {
    UIAchievement* screen = UIRoot::Instance ? UIRoot::Instance->uiAchievement.Get() : nullptr;
    if (!screen || !screen->grid) return false;
    // A claim refills the list, so look again after each one; every claim empties a row's button.
    bool took = false;
    // One claim per pass, and `break` leaves the child list before it is walked any further. Three
    // claimable rows take four passes, the last finding none.
    for (bool claimed = true; claimed;) {
        claimed = false;
        for (const auto& child : screen->grid->children()) {
            auto* row = child->GetComponent<AchieveItem>();
            if (!row || !row->get || !row->get->node()->activeInHierarchy() || !row->get->interactable()) continue;
            screen->AchieveOnClick(child.get());
            claimed = took = true;
            break;
        }
    }
    screen->CloseAchieve();
    return took;
}

}  // namespace wm
