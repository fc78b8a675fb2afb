// UIRoot: opening and closing screens in the order the rest of the game relies on.
#include "ui/UIRoot.h"

#include <algorithm>

#include <glm/vec4.hpp>

#include "activities/UIAchievement.h"
#include "activities/UICarPeople.h"
#include "activities/UIDayGet.h"
#include "activities/UIDayGet2.h"
#include "activities/UIFirstCost.h"
#include "activities/UIGiveDiamond.h"
#include "activities/UIGiveGold.h"
#include "activities/UIGivePower.h"
#include "activities/UILoading.h"
#include "activities/UILoginReward.h"
#include "activities/UIMoney.h"
#include "activities/UIMoney2.h"
#include "activities/UIMoney3.h"
#include "activities/UINotEnough.h"
#include "activities/UIRequestNice.h"
#include "activities/UIReward.h"
#include "activities/UIRole.h"
#include "activities/UIRoleMgr.h"
#include "activities/UIRoleSingle.h"
#include "activities/UISaleTip.h"
#include "activities/UISaveNotice.h"
#include "activities/UISetting.h"
#include "activities/UISuper.h"
#include "activities/UITableView.h"
#include "activities/UITimePackage.h"
#include "activities/UITip.h"
#include "activities/UIWatchGet.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "street/PlanMgr.h"
#include "ui/SettingIphoneX.h"
#include "ui/UIBuild.h"
#include "ui/UIGetBuilding.h"
#include "ui/UIGuideView.h"
#include "ui/UIIncome.h"
#include "ui/UILandLocked.h"
#include "ui/UILevelUp.h"
#include "ui/UIMain.h"
#include "ui/UIScenes.h"
#include "ui/UISell.h"
#include "ui/UIShop2.h"
#include "ui/UIUnlock.h"

namespace wm {

namespace {

// The band colour of the street view, shown again once a screen has closed.
constexpr glm::vec4 kStreetBandColor{215.0f / 255.0f, 222.0f / 255.0f, 231.0f / 255.0f, 1.0f};

}  // namespace

void UIRoot::Open(UIBase* openUI) {
    if (!openUI || !openUI->node()) {
        Log::Warning("UIRoot: Open was given no screen");
        return;
    }
    openUI->node()->SetActive(true);
    openList.emplace_back(openUI);
    openUI->Open();
}

void UIRoot::OpenWhenFree(UIBase* openUI) {
    if (!openUI || !openUI->node()) {
        Log::Warning("UIRoot: OpenWhenFree was given no screen");
        return;
    }
    auto same = [openUI](const Ref<UIBase>& s) { return s == openUI; };
    if (std::any_of(openList.begin(), openList.end(), same) || std::any_of(waitList.begin(), waitList.end(), same))
        return;
    if (openList.empty() && waitList.empty()) {
        Open(openUI);
        return;
    }
    waitList.emplace_back(openUI);
}

void UIRoot::LateUpdate(float) {
    std::erase_if(waitList, [](const Ref<UIBase>& s) { return !s || !s->node(); });
    if (waitList.empty() || !openList.empty()) return;
    if (uiGuideView && uiGuideView->guideCur >= 0) return;
    UIBase* next = waitList.front().Get();
    waitList.erase(waitList.begin());
    Open(next);
}

bool UIRoot::CloseTopByBack() {
    if (openList.empty()) return false;
    UIBase* top = openList.back().Get();
    if (!top || !top->node()) return true;
    std::vector<Button*> buttons;
    top->node()->GetComponentsInChildren<Button>(buttons);
    Button* close = nullptr;
    for (Button* b : buttons)
        if (b->node()->name() == "btnClose" && b->IsInteractable()) close = b;
    if (close) close->onClick.Invoke();
    return true;
}

void UIRoot::Close(UIBase* closeUI) { Close(closeUI, true, true); }

void UIRoot::Close(UIBase* closeUI, bool check, bool checkGuide) {
    if (!closeUI || !closeUI->node()) {
        Log::Warning("UIRoot: Close was given no screen");
        return;
    }
    auto it = std::find_if(openList.begin(), openList.end(), [closeUI](const Ref<UIBase>& s) { return s == closeUI; });
    if (it != openList.end()) openList.erase(it);
    closeUI->node()->SetActive(false);
    if (check) {
        if (!openList.empty()) return;
        if (UIAchievement* achievement = uiAchievement.Get()) achievement->UpdateAchieveCanGet();
    }
    if (checkGuide)
        if (PlanMgr* plan = PlanMgr::Instance) plan->UpdateGuideWhileCloseUI();
    closeUI->Close();
    SettingIphoneX::SetColor(kStreetBandColor);
}

void UIRoot::OnCloned(const CloneMap& map) {
    map.Remap(uiMain);
    map.Remap(uiRole);
    map.Remap(uiRoleMgr);
    map.Remap(uiRoleSingle);
    map.Remap(uiLevelUp);
    map.Remap(uiBuild);
    map.Remap(uiShop2);
    map.Remap(uiLandLock);
    map.Remap(uiSell);
    map.Remap(uiIncome);
    map.Remap(uiGiveGold);
    map.Remap(uiGivePower);
    map.Remap(uiGiveDiamond);
    map.Remap(uiReward);
    map.Remap(uiGetBuilding);
    map.Remap(uiAchievement);
    map.Remap(uiNotEnough);
    map.Remap(uiLoginReward);
    map.Remap(uiUnlock);
    map.Remap(uiScenes);
    map.Remap(uiTip);
    map.Remap(uiMoney);
    map.Remap(uiLoading);
    map.Remap(uiMoney2);
    map.Remap(uiMoney3);
    map.Remap(uiSetting);
    map.Remap(uiDayGet);
    map.Remap(uiDayGet2);
    map.Remap(uiSuper);
    map.Remap(uiGuideView);
    map.Remap(uiTableView);
    map.Remap(uiCarPeople);
    map.Remap(uiFirstCost);
    map.Remap(uiWatchGet);
    map.Remap(uiRequestNice);
    map.Remap(uiSaveNotice);
    map.Remap(uiSaleTip);
    map.Remap(uiTimePackage);
    for (auto& screen : openList) map.Remap(screen);
}

}  // namespace wm
