// UIIncome: the payout of what the street earned while the game was away.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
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

    // Seconds from the saved "OfflineTime" to now, not capped; 0 without a stamp.
    double GetOfflineSecond() const;
};

}  // namespace wm
