// UIWatchGet: the video offer and its grant.
#include "activities/UIWatchGet.h"

#include <string>

#include "core/EasyCode.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"
#include "ui/UIMoney2.h"
#include "ui/UIRoot.h"

namespace wm {

void UIWatchGet::Open() {
    if (diamond && GameData::Instance) diamond->SetText("X" + std::to_string(GameData::Instance->GetWatchDiamond()));
}

void UIWatchGet::WatchDiamond() {
    // Closed before the video is requested, so the screen goes away even when there is no host to
    // ask.
    if (UIRoot* root = UIRoot::Instance) root->Close(this, true, true);
    HostCall* host = HostCall::Instance;
    if (!host) return;
    // Captures nothing from the screen and looks up the player data and the notice when it runs,
    // so it does not matter what has become of the closed screen by then.
    host->RewardVedio([] {
        GameData* data = GameData::Instance;
        if (!data) return;
        const std::int64_t diamonds = data->GetWatchDiamond();
        data->SaveMoney(int(MoneyType::Diamond), diamonds, MoneySource::VideoReward);
        if (UIRoot* root = UIRoot::Instance; root && root->uiMoney2)
            root->uiMoney2->Tip(EasyCode::GetLongString(diamonds));
    });
}

}  // namespace wm
