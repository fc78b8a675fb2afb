// UILoginReward: the daily reward offered once at start, else the offline income.
#include "activities/UILoginReward.h"

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/store/PlayerPrefs.h"
#include "player/GameData.h"
#include "street/PlanMgr.h"
#include "ui/UIIncome.h"
#include "ui/UIRoot.h"

namespace wm {

// Offers one screen at most: Login opens this one while loginSpace is set, the level is reached
// and cells are left, and otherwise turns to ShowOffLine, which opens the income screen after a
// long enough absence.
void UILoginReward::Login() {
    auto* data = GameData::Instance;
    auto* tables = ProtobufMsg::Instance;
    // The table's level is one higher than the stored one, so a value of 3 is met at data->level
    // 2.
    const bool levelReached = tables && tables->levelopen.items_size() > 0 && data &&
                              data->level >= tables->levelopen.items(0).dailybouns() - 1;
    const int cells = tables ? tables->dailybonus.items_size() : 0;
    if (data && data->loginSpace && levelReached && PlayerPrefs::GetInt("LoginRewardGetTimes", 0) < cells) {
        if (auto* root = UIRoot::Instance) root->Open(this);
        return;
    }
    ShowOffLine();
}

void UILoginReward::ShowOffLine() {
    auto* root = UIRoot::Instance;
    if (!root || !root->uiIncome || EasyCode::OnlineTimeString().empty()) return;
    if (root->uiIncome->GetOfflineSecond() < double(PlanMgr::offLineCanGet)) return;
    root->Open(root->uiIncome.Get());
}

}  // namespace wm
