// UILoginReward: the daily login reward, one day cell per claim. It opens by
// itself on the first start of a new day once the feature is open (and, until
// the first claim, when the upgrade screen closes); a claim pays the next
// DAILYBONUS row directly or after a rewarded video, and then, like a close
// without claiming, leads on to the offline income.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "activities/LoginRewardItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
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
    std::string diamond = "UI/Icon/diamond";
    std::string gold = "UI/Icon/gold";
    std::string blue = "UI/Login/blue";      // today
    std::string yellow = "UI/Login/yellow";  // already claimed
    std::string noGet = "UI/Login/noGet";    // not yet reachable
    bool showOffline = true;                 // after the claim, go on to the offline income screen

    static constexpr std::string_view kGetTimesKey = "LoginRewardGetTimes";
    static constexpr float kCellIconScale = 0.8f;

    void OnCloned(const CloneMap& map) override;

    // Once at the street's start: opens on the first start of a day when the
    // level allows and cells are left; otherwise offers the offline income.
    void Login();
    // Each time the upgrade screen closes: opens (without the offline follow-up,
    // for the rest of the run) while no reward was ever claimed and the level
    // allows. True when it opened.
    bool ShowRewardLevelUp();
    // Opens the offline income screen after at least PlanMgr::offLineCanGet
    // seconds away.
    void ShowOffLine();
    // Fills the cells, the title and the reward on offer.
    void Open() override;
    // The claim button.
    void Get();
    // The video button: the same claim after a rewarded video.
    void GetWatch();
    // The close button: closes without claiming and still offers the offline
    // income.
    void CloseLogin();

    // Rewards claimed so far: the DAILYBONUS row the next claim pays.
    static std::int32_t GetTimes();
    // Cells that can be claimed: the layout's cells, at most the table's rows.
    std::int32_t ClaimableDays() const;

private:
    void Claim();
    bool LevelReached() const;
    void FillCell(std::size_t i, std::int32_t claimed);
};

}  // namespace wm
