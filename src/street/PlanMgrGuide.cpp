// PlanMgr: the first-run guide chain that leads a new player to the first plot.
#include "engine/store/PlayerPrefs.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIGuideView.h"
#include "ui/UILandLocked.h"
#include "ui/UIRoot.h"
#include "ui/UIShop2.h"

namespace wm {

void PlanMgr::StartGuideChain() {
    auto* root = UIRoot::Instance;
    if (!root || !root->uiGuideView) return;
    Ref<PlanMgr> self(this);
    // Step 0 dims the screen; its tap points at plot 0, whose tap opens the land screen.
    root->uiGuideView->OpenGuide(0, nullptr, false, {0.0f, 0.0f}, [self] {
        auto* r = UIRoot::Instance;
        if (!self || !r || !r->uiGuideView || self->grounds.empty() || !self->grounds[0]) return;
        r->uiGuideView->OpenGuide(1, self->grounds[0]->node(), false, {0.0f, 0.0f}, [] {
            if (auto* r2 = UIRoot::Instance; r2 && r2->uiLandLock) r2->uiLandLock->Init(0);
        });
    });
}

void PlanMgr::GuideFirstLevel() {
    if (PlayerPrefs::GetInt("firstLevel", 0) != 0) return;
    PlayerPrefs::SetInt("firstLevel", 1);
    auto* root = UIRoot::Instance;
    if (!root || !root->uiGuideView || grounds.empty() || !grounds[0]) return;
    root->uiGuideView->OpenGuide(5, grounds[0]->node(), false, {0.0f, 30.0f}, [] {
        if (auto* r = UIRoot::Instance; r && r->uiShop2) r->uiShop2->Init(0);
    });
}

void PlanMgr::UpdateGuideWhileCloseUI() {}

}  // namespace wm
