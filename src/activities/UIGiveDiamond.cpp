// UIGiveDiamond: granting a bought diamond pack.
#include "activities/UIGiveDiamond.h"

#include <string>

#include "config/ProtobufMsg.h"
#include "engine/core/Log.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "player/MoneyType.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

// Grants a bought pack by adding its row's reward to the player's diamonds, then refreshes the
// main screen and sends two events. Without tables, player data or a valid row it only logs a
// warning.
void UIGiveDiamond::BuySuccess(std::int32_t index) {
    ProtobufMsg* tables = ProtobufMsg::Instance;
    GameData* data = GameData::Instance;
    if (!tables || !data || index < 0 || index >= tables->iap.items_size()) {
        Log::Warning("UIGiveDiamond: no IAP row {} to grant", index);
        return;
    }
    const std::int32_t a = tables->iap.items(index).reward();
    buyNumber += a;
    data->SaveMoney(int(MoneyType::Diamond), a);
    if (UIRoot* root = UIRoot::Instance; root && root->uiMain) root->uiMain->UIInit();
    if (HostCall* host = HostCall::Instance) {
        host->TrelkSendEvent("IAP", "1");
        // A reward of 50 at a stored level of 4 sends "BuySuccess_50" with "5".
        host->TrelkSendEvent("BuySuccess_" + std::to_string(a), std::to_string(data->level + 1));
    }
}

}  // namespace wm
