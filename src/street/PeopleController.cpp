// PeopleController: walker set-up.
#include "street/PeopleController.h"

#include "player/GameData.h"
#include "street/PlanMgr.h"

namespace wm {

void PeopleController::OnCloned(const CloneMap& map) {
    map.Remap(endTransform);
    map.Remap(toTrans);
}

// Navigation, renderer, budget bar and thief set-up join here with the walker's behaviour.
void PeopleController::PeopleInit(std::int32_t _id) {
    id = _id;
    needRay = true;
    isBeUse = true;
    isEatting = false;
    if (auto* plan = PlanMgr::Instance) endTransform = toTrans = plan->endTransform;
    consumerPower = GameData::Instance ? GameData::Instance->GetRoleBasePower(id) : 0;
    consumerSurplus = consumerPower;
    isThief = id == 0;
}

}  // namespace wm
