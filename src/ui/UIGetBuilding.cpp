// UIGetBuilding: the new-building notice and the land tutorial it starts once.
#include "ui/UIGetBuilding.h"

#include <string>
#include <utility>

#include "config/ProtobufMsg.h"
#include "player/SaveRecord.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"
#include "ui/UIGuideView.h"
#include "ui/UILandLocked.h"
#include "ui/UIRoot.h"

namespace wm {

// Fills the new-building notice from a house row and, on dismissal, runs the caller's action and
// may lead on to the purchase of a plot. Init keeps the action and sets delay; Close does nothing
// until Update has counted that down to zero. The first dismissal also writes the nextGround
// record, then looks for a plot for sale to point the guide at.
void UIGetBuilding::Init(int buildingId, std::function<void()> action) {
    if (building) building->sprite = "UI/Hourse/" + std::to_string(buildingId);
    const ProtobufMsg* t = ProtobufMsg::Instance;
    if (buildingName && t && buildingId >= 0 && buildingId < t->house.items_size())
        buildingName->SetText(ScreenText::Get(t->house.items(buildingId).name()));
    endAction = std::move(action);
    delay = kGuardSeconds;
}

void UIGetBuilding::Close() {
    if (!IsShown() || delay > 0.0f) return;
    UIRoot* root = UIRoot::Instance;
    if (root) root->Close(this, false, true);
    if (endAction) endAction();
    if (SaveRecords::GetInt("nextGround") != 0) return;
    SaveRecords::SetInt("nextGround", 1);
    PlanMgr* plan = PlanMgr::Instance;
    if (!plan || !root || !root->uiGuideView) return;
    for (auto& g : plan->grounds) {
        if (!g || g->groundState != GroundForSale) continue;
        const int index = g->groundIndex;
        // The callback carries only the index, so the later tap does not rely on the plot object
        // still existing.
        root->uiGuideView->OpenGuide(kLandGuideStep, g->node(), false, {0.0f, 0.0f}, [index] {
            if (UIRoot* r = UIRoot::Instance; r && r->uiLandLock) r->uiLandLock->Init(index);
        });
        return;
    }
}

}  // namespace wm
