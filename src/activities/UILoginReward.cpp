// UILoginReward: the day cells, the claim (direct or by video) and the offline
// income after it.
#include "activities/UILoginReward.h"

#include <algorithm>

#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "locale/TextIds.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "player/SaveRecord.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"
#include "ui/UIIncome.h"
#include "ui/UIMoney.h"
#include "ui/UIMoney2.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Pays one DAILYBONUS row per claim, with the saved claim count as the only progress: it is both
// the index of the next row and the cell shown as today's. Login and ShowRewardLevelUp decide
// whether the screen opens, and Open draws it from that count. Get and GetWatch both end in Claim,
// which raises the count, pays and closes. The offline income follows through ShowOffLine, either
// after the reward notice or straight from CloseLogin, unless showOffline was turned off.
constexpr int kDiamondType = 1;  // DAILYBONUS.Type: 1 diamonds, anything else gold

int BonusRows() {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    return tables ? tables->dailybonus.items_size() : 0;
}

}  // namespace

void UILoginReward::OnCloned(const CloneMap& map) {
    for (auto& cell : loginsItem) map.Remap(cell);
    map.Remap(days);
    map.Remap(des);
    map.Remap(watchDiamondNum);
    map.Remap(desIma);
}

// A negative saved value is read as 0, so the count can be used as a row index without a lower
// check.
std::int32_t UILoginReward::GetTimes() { return std::max(0, SaveRecords::GetInt(kGetTimesKey)); }

// With 7 cells and 30 rows the result is 7; with no table it is 0, and nothing can be claimed.
std::int32_t UILoginReward::ClaimableDays() const { return std::min(std::int32_t(loginsItem.size()), BonusRows()); }

bool UILoginReward::LevelReached() const {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    // The table counts levels from one and data->level from zero: a table value of 5 is reached at
    // stored level 4.
    return tables && data && tables->levelopen.items_size() > 0 &&
           data->level >= tables->levelopen.items(0).dailybouns() - 1;
}

void UILoginReward::Login() {
    const GameData* data = GameData::Instance;
    if (data && data->loginSpace && LevelReached() && GetTimes() < ClaimableDays()) {
        if (UIRoot* root = UIRoot::Instance) root->OpenWhenFree(this);
        return;
    }
    ShowOffLine();
}

bool UILoginReward::ShowRewardLevelUp() {
    // Already on screen (opened by the start of the day): a second entry would
    // need two closes.
    if (IsShown() || GetTimes() != 0 || !LevelReached() || ClaimableDays() == 0) return false;
    // The offline step is dropped here because this opening does not come from the start of the
    // street; Claim and CloseLogin both read the flag.
    showOffline = false;
    OpenByRoot();
    return true;
}

void UILoginReward::ShowOffLine() {
    UIRoot* root = UIRoot::Instance;
    if (!root || !root->uiIncome || EasyCode::OnlineTimeString().empty()) return;
    // A shorter absence ends here without opening the income screen.
    if (root->uiIncome->GetOfflineSecond() < double(PlanMgr::offLineCanGet)) return;
    root->OpenWhenFree(root->uiIncome.Get());
}

void UILoginReward::Open() {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    const std::int32_t k = GetTimes();
    for (std::size_t i = 0; i < loginsItem.size(); ++i) FillCell(i, k);
    if (days) days->SetText(ScreenText::Place(kTextDayN_252, std::to_string(k + 1)));
    // With every row claimed there is no next reward to describe, so the cells and title are
    // filled but the offer is left as it was.
    if (!tables || k >= BonusRows()) return;
    const auto& row = tables->dailybonus.items(k);
    const bool diamonds = row.type() == kDiamondType;
    const std::string amount = ScreenText::Short(row.capcity());
    if (des) des->SetText(ScreenText::Replace(diamonds ? kTextGetNDiamonds : kTextGetNGold, amount));
    if (desIma) {
        desIma->sprite = diamonds ? diamond : gold;
        desIma->SetNativeSize();
    }
    if (watchDiamondNum) watchDiamondNum->SetText(amount);
}

void UILoginReward::FillCell(std::size_t i, std::int32_t claimed) {
    LoginRewardItem* cell = loginsItem[i].Get();
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!cell || !tables || int(i) >= BonusRows()) return;
    const auto& row = tables->dailybonus.items(int(i));
    const int day = int(i);
    if (cell->days) cell->days->SetText(ScreenText::Place(kTextDayN_252, std::to_string(day + 1)));
    if (Image* icon = cell->diamond.Get()) {
        icon->sprite = row.type() == kDiamondType ? diamond : gold;
        icon->SetNativeSize();
        icon->node()->SetLocalScale(glm::vec3(kCellIconScale));
    }
    // With 2 claims, cells 0 and 1 are yellow, cell 2 is blue and the later ones use noGet.
    if (cell->bg) cell->bg->sprite = day < claimed ? yellow : day == claimed ? blue : noGet;
    if (cell->number) cell->number->SetText("X" + std::to_string(row.capcity()));
}

void UILoginReward::Get() { Claim(); }

void UILoginReward::GetWatch() {
    HostCall* host = HostCall::Instance;
    if (!host) return;
    // The video's answer comes later, so the callback holds a Ref and tests it before claiming.
    Ref<UILoginReward> self(this);
    host->RewardVedio([self] {
        if (self) self->Claim();
    });
}

void UILoginReward::CloseLogin() {
    // Without this check a second press would offer the offline income again.
    if (!IsShown()) return;
    if (UIRoot* root = UIRoot::Instance) root->Close(this);
    if (showOffline) ShowOffLine();
}

void UILoginReward::Claim() {
    // Only a shown screen pays, and only a row it has a cell for: a video
    // answered twice, or after the screen was closed, pays nothing more.
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    const std::int32_t k = GetTimes();
    if (!IsShown() || !tables || k >= ClaimableDays()) return;
    // The offline step is handed to the notice instead of being run here, so the income screen
    // does not compete with the reward notice.
    std::function<void()> followUp;
    if (showOffline) {
        Ref<UILoginReward> self(this);
        followUp = [self] {
            if (self) self->ShowOffLine();
        };
    }
    const auto& row = tables->dailybonus.items(k);
    // The count moves on before anything is paid, so a repeated call sees the next row and never
    // pays this one again.
    SaveRecords::SetInt(kGetTimesKey, k + 1);
    UIRoot* root = UIRoot::Instance;
    GameData* data = GameData::Instance;
    const std::string amount = ScreenText::Short(row.capcity());
    if (row.type() == kDiamondType) {
        if (data) data->SaveMoney(Diamond, row.capcity(), MoneySource::LoginReward);
        if (root && root->uiMoney2) root->uiMoney2->Tip(amount, followUp);
    } else {
        if (data) data->SaveMoney(Gold, row.capcity(), MoneySource::LoginReward);
        if (root && root->uiMoney) root->uiMoney->Tip(amount, false, followUp);
    }
    // This closes through the manager and not through CloseLogin, which would start the offline
    // step a second time beside followUp.
    if (root) root->Close(this);
}

}  // namespace wm
