// UILoginReward: the daily login reward, one cell per claim.
#pragma once

#include <string>
#include <vector>

#include "activities/LoginRewardItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UILoginReward : public UIBase {
    WM_COMPONENT(UILoginReward)
public:
    std::vector<Ref<LoginRewardItem>> loginsItem;  // day cells in day order
    Ref<Text> days;
    Ref<Text> des;
    Ref<Text> watchDiamondNum;
    Ref<Image> desIma;
    std::string diamond;
    std::string gold;
    std::string blue;    // today
    std::string yellow;  // already claimed
    std::string noGet;   // not yet reachable
    bool showOffline = true;  // after the claim, go on to the offline income screen

    // Once at the street's start: opens on the first start of a day when the level allows and
    // rewards are left; otherwise offers the offline income.
    void Login();
    // Opens the offline income screen after at least PlanMgr::offLineCanGet seconds away.
    void ShowOffLine();
};

}  // namespace wm
