// UIIncome: the payout of what the street earned while the game was away.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "ui/LoginItem.h"
#include "ui/UIBase.h"

namespace wm {

class UIIncome : public UIBase {
    WM_COMPONENT(UIIncome)
public:
    Ref<Text> incomeAll;
    Ref<Text> incomeDouble;
    Ref<Text> offlineTime;
    Ref<Text> smileText;
    Ref<Node> grid;
    Ref<wm::LoginItem> LoginItem;  // row template
    Ref<Node> adBtn;
    Ref<Text> logText;          // reserved
    std::int64_t income = 0;
    std::int32_t smile = 0;
    double offlineSec = 0.0;    // seconds used for earnings, at most 14400

    // Seconds from the saved "OfflineTime" to now, not capped; 0 without a stamp, and 0 when the
    // clock now reads earlier than the stamp (a clock set back never takes gold away).
    double GetOfflineSecond() const;

    // Time away, one row per earning building, the totals and the smile coins; closes at once
    // when nothing was earned.
    void Open() override;
    // The collect button: pays the gold, the smile coins and their experience.
    void Get();
    // The double button: after a rewarded video the gold to collect is doubled.
    void WatchGet();

private:
    void ShowTimeAway(double elapsed);
    void AddRow(int buildingId, int buildingLevel, std::int64_t gold);
    void StretchGrid(int rows);
};

}  // namespace wm
