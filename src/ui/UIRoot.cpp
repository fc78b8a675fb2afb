// UIRoot: opening and closing screens in the order the rest of the game relies on.
#include "ui/UIRoot.h"

#include <algorithm>

#include <glm/vec4.hpp>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "street/PlanMgr.h"
#include "ui/SettingIphoneX.h"
#include "ui/SideScreenHooks.h"
#include "ui/UIBuild.h"
#include "ui/UIGetBuilding.h"
#include "ui/UIGuideView.h"
#include "ui/UIIncome.h"
#include "ui/UILandLocked.h"
#include "ui/UILevelUp.h"
#include "ui/UIMain.h"
#include "ui/UIMoney.h"
#include "ui/UIMoney2.h"
#include "ui/UINotEnough.h"
#include "ui/UIScenes.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"
#include "ui/UITip.h"
#include "ui/UIUnlock.h"

namespace wm {

namespace {

// The band colour of the street view, shown again once a screen has closed.
constexpr glm::vec4 kStreetBandColor{215.0f / 255.0f, 222.0f / 255.0f, 231.0f / 255.0f, 1.0f};

}  // namespace

// The node is activated and listed before the screen's own Open runs, so that method works on an
// active node and finds its screen in `openList`.
void UIRoot::Open(UIBase* openUI) {
    if (!openUI || !openUI->node()) {
        Log::Warning("UIRoot: Open was given no screen");
        return;
    }
    openUI->node()->SetActive(true);
    openList.emplace_back(openUI);
    openUI->Open();
}

// For screens that must not cover another one: opens at once if nothing is open or waiting,
// otherwise queues for LateUpdate. A screen already open or queued is dropped, so repeated
// requests show it once.
void UIRoot::OpenWhenFree(UIBase* openUI) {
    if (!openUI || !openUI->node()) {
        Log::Warning("UIRoot: OpenWhenFree was given no screen");
        return;
    }
    auto same = [openUI](const Ref<UIBase>& s) { return s == openUI; };
    if (std::any_of(openList.begin(), openList.end(), same) || std::any_of(waitList.begin(), waitList.end(), same))
        return;
    // The wait list has to be empty as well; otherwise a newcomer arriving between two screens
    // would overtake those already queued.
    if (openList.empty() && waitList.empty()) {
        Open(openUI);
        return;
    }
    waitList.emplace_back(openUI);
}

void UIRoot::LateUpdate(float) {
    // Screens destroyed while waiting are removed first, so the front entry taken below still
    // exists.
    std::erase_if(waitList, [](const Ref<UIBase>& s) { return !s || !s->node(); });
    if (waitList.empty() || !openList.empty()) return;
    // The queue also holds while the guide view has a current step, that is `guideCur` of 0 or
    // more.
    if (uiGuideView && uiGuideView->guideCur >= 0) return;
    UIBase* next = waitList.front().Get();
    // Taken off the queue before it opens, so code run by its Open no longer finds it waiting.
    // Since it then fills `openList`, the next one has to wait until it has closed.
    waitList.erase(waitList.begin());
    Open(next);
}

// Presses the top screen's "btnClose" so that the button's own handlers run, instead of calling
// Close directly. False means no screen was open; with one open the result is true even if it has
// no usable close button, so the back press counts as handled.
bool UIRoot::CloseTopByBack() {
    if (openList.empty()) return false;
    UIBase* top = openList.back().Get();
    if (!top || !top->node()) return true;
    std::vector<Button*> buttons;
    top->node()->GetComponentsInChildren<Button>(buttons);
    Button* close = nullptr;
    // There is no break, so with several matches the last interactable one is pressed.
    for (Button* b : buttons)
        if (b->node()->name() == "btnClose" && b->IsInteractable()) close = b;
    if (close) close->onClick.Invoke();
    return true;
}

void UIRoot::Close(UIBase* closeUI) { Close(closeUI, true, true); }

// Hides the screen, then runs the steps that belong to returning to the street. With `check` these
// wait for the last screen: closing one of two only unlists and hides it. Without `check` they run
// whatever else is open, but the lastScreenClosed hook is skipped. `checkGuide` decides about the
// guide update alone.
void UIRoot::Close(UIBase* closeUI, bool check, bool checkGuide) {
    if (!closeUI || !closeUI->node()) {
        Log::Warning("UIRoot: Close was given no screen");
        return;
    }
    // A screen that is not listed is no error: it is still deactivated, and the later steps depend
    // only on what the list holds.
    auto it = std::find_if(openList.begin(), openList.end(), [closeUI](const Ref<UIBase>& s) { return s == closeUI; });
    if (it != openList.end()) openList.erase(it);
    closeUI->node()->SetActive(false);
    if (check) {
        if (!openList.empty()) return;
        // Fired after the screen has been unlisted and hidden, so listeners start from an empty
        // `openList`.
        SideScreenHooks::lastScreenClosed.Fire(*this);
    }
    if (checkGuide)
        if (PlanMgr* plan = PlanMgr::Instance) plan->UpdateGuideWhileCloseUI();
    // The screen's own Close comes after the hook and the guide update, when its node is already
    // inactive.
    closeUI->Close();
    SettingIphoneX::SetColor(kStreetBandColor);
}

void UIRoot::OnCloned(const CloneMap& map) {
    map.Remap(uiMain);
    uiRole.Remap(map);
    uiRoleMgr.Remap(map);
    uiRoleSingle.Remap(map);
    map.Remap(uiLevelUp);
    map.Remap(uiBuild);
    map.Remap(uiShop2);
    map.Remap(uiLandLock);
    map.Remap(uiSell);
    map.Remap(uiIncome);
    uiGiveGold.Remap(map);
    uiGivePower.Remap(map);
    uiGiveDiamond.Remap(map);
    uiReward.Remap(map);
    map.Remap(uiGetBuilding);
    uiAchievement.Remap(map);
    map.Remap(uiNotEnough);
    uiLoginReward.Remap(map);
    map.Remap(uiUnlock);
    map.Remap(uiScenes);
    map.Remap(uiTip);
    map.Remap(uiMoney);
    uiLoading.Remap(map);
    map.Remap(uiMoney2);
    uiMoney3.Remap(map);
    uiSetting.Remap(map);
    uiDayGet.Remap(map);
    uiDayGet2.Remap(map);
    uiSuper.Remap(map);
    map.Remap(uiGuideView);
    uiTableView.Remap(map);
    uiCarPeople.Remap(map);
    uiFirstCost.Remap(map);
    uiWatchGet.Remap(map);
    uiRequestNice.Remap(map);
    uiSaveNotice.Remap(map);
    uiSaleTip.Remap(map);
    uiTimePackage.Remap(map);
    // The open list holds references too, so its entries are remapped along with the named
    // screens.
    for (auto& screen : openList) map.Remap(screen);
}

}  // namespace wm
