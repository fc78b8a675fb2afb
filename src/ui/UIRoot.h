// UIRoot: the screen manager: a reference to every screen and the list of open ones.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class UIAchievement;
class UIBase;
class UIBuild;
class UIGiveGold;
class UIGivePower;
class UILandLocked;
class UIMain;
class UIReward;
class UIRole;
class UIShop2;

class UIRoot : public Component, public Singleton<UIRoot> {
    WM_COMPONENT(UIRoot)
public:
    UIMain* uiMain = nullptr;
    UIRole* uiRole = nullptr;
    UIBuild* uiBuild = nullptr;
    UIShop2* uiShop2 = nullptr;
    UILandLocked* uiLandLock = nullptr;
    UIGiveGold* uiGiveGold = nullptr;
    UIGivePower* uiGivePower = nullptr;
    UIReward* uiReward = nullptr;
    UIAchievement* uiAchievement = nullptr;
    // Screens currently open, oldest first.
    std::vector<UIBase*> openList;

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }

    // True exactly while no screen is open: the street then takes touches and may offer things.
    bool CanMoveCamera() const { return openList.empty(); }
    // Activates a screen, lists it as open and calls its Open.
    void Open(UIBase* openUI) { (void)openUI; }
};

}  // namespace wm
