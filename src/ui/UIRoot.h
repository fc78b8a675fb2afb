// UIRoot: the one screen manager: references to every screen, the list of open screens, and the
// only way to open or close one. While any screen is open the street and its camera stand still.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/ScreenRef.h"

namespace wm {

class GroundItem;
class UIBase;
class UIMain;
class UIRole;
class UIRoleMgr;
class UIRoleSingle;
class UILevelUp;
class UIBuild;
class UIShop2;
class UILandLocked;
class UISell;
class UIIncome;
class UIGiveGold;
class UIGivePower;
class UIGiveDiamond;
class UIReward;
class UIGetBuilding;
class UIAchievement;
class UINotEnough;
class UILoginReward;
class UIUnlock;
class UIScenes;
class UITip;
class UIMoney;
class UILoading;
class UIMoney2;
class UIMoney3;
class UISetting;
class UIDayGet;
class UIDayGet2;
class UISuper;
class UIGuideView;
class UITableView;
class UICarPeople;
class UIFirstCost;
class UIWatchGet;
class UIRequestNice;
class UISaleTip;
class UISaveNotice;
class UITimePackage;

class UIRoot : public Component, public Singleton<UIRoot> {
    WM_COMPONENT(UIRoot)
public:
    // The screens placed in the scene; the scene assembly sets them. The side screens of
    // activities/ are held as ScreenRef: this manager opens, closes and remaps them without
    // their headers, so ui/ includes nothing above it.
    Ref<UIMain> uiMain;  // the HUD: always shown, never in the open list
    ScreenRef<UIRole> uiRole;
    ScreenRef<UIRoleMgr> uiRoleMgr;
    ScreenRef<UIRoleSingle> uiRoleSingle;
    Ref<UILevelUp> uiLevelUp;
    Ref<UIBuild> uiBuild;
    Ref<UIShop2> uiShop2;
    Ref<UILandLocked> uiLandLock;
    Ref<UISell> uiSell;
    Ref<UIIncome> uiIncome;
    ScreenRef<UIGiveGold> uiGiveGold;
    ScreenRef<UIGivePower> uiGivePower;
    ScreenRef<UIGiveDiamond> uiGiveDiamond;
    ScreenRef<UIReward> uiReward;
    Ref<UIGetBuilding> uiGetBuilding;
    ScreenRef<UIAchievement> uiAchievement;
    Ref<UINotEnough> uiNotEnough;
    ScreenRef<UILoginReward> uiLoginReward;
    Ref<UIUnlock> uiUnlock;
    Ref<UIScenes> uiScenes;
    Ref<UITip> uiTip;
    Ref<UIMoney> uiMoney;
    ScreenRef<UILoading> uiLoading;
    Ref<UIMoney2> uiMoney2;
    ScreenRef<UIMoney3> uiMoney3;
    ScreenRef<UISetting> uiSetting;
    ScreenRef<UIDayGet> uiDayGet;
    ScreenRef<UIDayGet2> uiDayGet2;
    ScreenRef<UISuper> uiSuper;
    Ref<UIGuideView> uiGuideView;
    ScreenRef<UITableView> uiTableView;
    ScreenRef<UICarPeople> uiCarPeople;
    ScreenRef<UIFirstCost> uiFirstCost;
    ScreenRef<UIWatchGet> uiWatchGet;
    ScreenRef<UIRequestNice> uiRequestNice;
    ScreenRef<UISaleTip> uiSaleTip;
    ScreenRef<UITimePackage> uiTimePackage;
    ScreenRef<UISaveNotice> uiSaveNotice;  // opened by the save watch when progress is not kept

    // Screens open now, oldest first; a screen opened twice is listed twice.
    std::vector<Ref<UIBase>> openList;
    // Screens that came up by themselves while another was open, oldest first: each opens once
    // no screen is open and no tutorial step shows.
    std::vector<Ref<UIBase>> waitList;

    // Registers itself and starts listening to the street (UIRootStreet.cpp).
    void Awake() override {
        RegisterInstance(this);
        ListenToStreet();
    }
    // The screen for a tapped plot: build on an owned empty plot, upgrade a shop, buy land.
    void OpenPlotScreen(GroundItem& plot);
    // Connects to the street's notices and answers its questions.
    void ListenToStreet();
    // Back from the background: the offline income screen, once the time away is long enough and
    // no tutorial step is on screen.
    void OfferOfflineIncome();
    void OnDestroy() override { UnregisterInstance(this); }
    void OnCloned(const CloneMap& map) override;

    // Activates the screen, appends it to the open list, then calls its Open().
    void Open(UIBase* openUI);
    // For a screen that comes up by itself (the day's login card, the offline income): opens it
    // now on the bare street, else lines it up behind the screen the player has open, so two
    // cards never stack. A screen already open or waiting is not lined up twice.
    void OpenWhenFree(UIBase* openUI);
    // Opens the first waiting screen once nothing else is open.
    void LateUpdate(float dt) override;
    // Close(closeUI, true, true): what a plain close control does.
    void Close(UIBase* closeUI);
    // Removes the first entry of the screen and deactivates it. With `check`, stops there while
    // other screens stay open, else re-evaluates claimable achievements; with `checkGuide`, lets
    // the tutorial offer its next step; then calls the screen's Close() and resets the notch band.
    void Close(UIBase* closeUI, bool check, bool checkGuide);
    // The same for the screen fields above: root->Open(root->uiReward).
    template <class T>
    void Open(const Ref<T>& openUI) {
        Open(static_cast<UIBase*>(openUI.Get()));
    }
    template <class T>
    void Close(const Ref<T>& closeUI) {
        Close(static_cast<UIBase*>(closeUI.Get()));
    }
    template <class T>
    void Close(const Ref<T>& closeUI, bool check, bool checkGuide) {
        Close(static_cast<UIBase*>(closeUI.Get()), check, checkGuide);
    }
    template <class T>
    void Open(const ScreenRef<T>& openUI) {
        Open(openUI.Base());
    }
    template <class T>
    void OpenWhenFree(const ScreenRef<T>& openUI) {
        OpenWhenFree(openUI.Base());
    }
    template <class T>
    void Close(const ScreenRef<T>& closeUI) {
        Close(closeUI.Base());
    }
    template <class T>
    void Close(const ScreenRef<T>& closeUI, bool check, bool checkGuide) {
        Close(closeUI.Base(), check, checkGuide);
    }

    // The back key's close: presses the close button of the topmost open screen, the one drawn
    // last when a screen holds more than one (a list unfolded over its card), so the screen
    // closes with the same checks its button runs. A screen without a close button shown and
    // live stays open (it waits for its own answer). False when no screen is open.
    bool CloseTopByBack();

    // All three: true exactly when no screen is open. The camera, the street's touches and the
    // timed street events do nothing while they are false.
    bool canMoveCamera() const { return openList.empty(); }
    bool CanMoveCamera() const { return openList.empty(); }
    bool CheckUIClose() const { return openList.empty(); }
};

}  // namespace wm
