// UIRoleMgr: the rule of the HUD's role marker.
#include "activities/UIRoleMgr.h"

#include "config/ProtobufMsg.h"
#include "player/FeatureLock.h"
#include "player/GameData.h"
#include "player/MoneyType.h"

namespace wm {

namespace {
}  // namespace

// The next tier's price stands in the current tier's row; scaled by the city multiplier, it is met
// when the gold equals or exceeds it.
bool UIRoleMgr::redPointShow() {
    GameData* data = GameData::Instance;
    ProtobufMsg* tables = ProtobufMsg::Instance;
    if (!data || !tables || data->Lock(FeatureLock::RoleRed)) return false;
    // A scene outside the table keeps the multiplier from an earlier call, or the initial 1.
    if (data->curScene >= 0 && data->curScene < tables->newcity.items_size())
        multiply = tables->newcity.items(data->curScene).levelmultiply();
    const int tiers = tables->guestnum.items_size();
    // With 5 rows, roleType 4 is the last tier.
    if (data->roleType < 0 || data->roleType >= tiers - 1) return false;
    const float need = float(tables->guestnum.items(data->roleType).guestnumgold()) * multiply;
    return float(data->GetMoney(Gold)) >= need;
}

}  // namespace wm
