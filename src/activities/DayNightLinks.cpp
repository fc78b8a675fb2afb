// DayNightLinks: the day-night manager's calls into the street, the player state, screens and HUD.
#include "activities/DayNightLinks.h"

#include <algorithm>
#include <string>

#include "activities/UIDayGet.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "street/PlanMgr.h"
#include "ui/GuideFlow.h"
#include "ui/UIMain.h"
#include "ui/UIMoney.h"
#include "ui/UIRoot.h"

namespace wm {

bool DayNightLinks::GuideShowing() { return GuideFlow::Showing(); }

// A screen counts as open when the root forbids moving the camera. Without a root the answer is
// false, so EndNight goes ahead.
bool DayNightLinks::AnyScreenOpen() { return UIRoot::Instance && !UIRoot::Instance->CanMoveCamera(); }

void DayNightLinks::NextSaleDay() {
    if (GameData* player = GameData::Instance) player->SaveSaleDay();
}

// Without a root or summary screen nothing opens, but summaryPending stays set, so the next
// DayLoad tries again.
void DayNightLinks::OpenSummary() {
    if (UIRoot* root = UIRoot::Instance; root && root->uiDayGet) root->Open(root->uiDayGet);
}

// Reached from EndDay, and from DayLoad when the saved state is night.
void DayNightLinks::NightBegins() {
    if (PlanMgr* street = PlanMgr::Instance) street->GenerateLampyridae();
}

void DayNightLinks::DayBegins() {
    if (PlanMgr* street = PlanMgr::Instance) street->RemoveLampyridae();
}

std::int32_t DayNightLinks::PlayerLevelRow() {
    const ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!tables || tables->level.items_size() == 0) return -1;
    // With no player the level counts as 0, the first row. With 50 rows, level 73 gives row 49.
    const std::int32_t level = GameData::Instance ? GameData::Instance->level : 0;
    // A saved level past the table reads the last row rather than past its end.
    return std::clamp(level, 0, tables->level.items_size() - 1);
}

namespace {
UIMain* Hud() { return UIRoot::Instance ? UIRoot::Instance->uiMain.Get() : nullptr; }
}  // namespace

// Without a HUD this is 0, which makes GetNumber's day reward 0 too.
std::int64_t DayNightLinks::IncomePerSecond() { return Hud() ? Hud()->getSecondNum : 0; }

void DayNightLinks::ShowTaskPanel(bool shown) {
    if (UIMain* hud = Hud()) hud->TaskGet(shown);
}

void DayNightLinks::RefreshTaskPanel() {
    if (UIMain* hud = Hud()) hud->UpdateTip();
}

// GetEnd has already multiplied amount by db: a reward of 500 with db 2 arrives as 1000. Here db
// only picks the pop-up's flag and the event, so it must not be applied again.
void DayNightLinks::PayNightReward(std::int64_t amount, std::int32_t db) {
    if (GameData* player = GameData::Instance) player->SaveMoney(Gold, amount, MoneySource::DayTask);
    if (UIRoot* root = UIRoot::Instance; root && root->uiMoney)
        root->uiMoney->Tip(EasyCode::GetLongString(amount), db > 1);
    HostCall* host = HostCall::Instance;
    if (!host) return;
    if (db == 2) host->TrelkSendEvent("daynight_collect", std::to_string(amount));
    host->InterstitialVedio();
}

}  // namespace wm
