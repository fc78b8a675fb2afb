// UIShop2: the model preview, stepping through owned buildings, and what closing plays.
#include "ui/UIShop2.h"

#include <algorithm>
#include <string>

#include "platform/HostCall.h"
#include "player/GameData.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/ScreenText.h"
#include "ui/SideScreenHooks.h"
#include "ui/UIRoot.h"
#include "ui/UISell.h"

namespace wm {

namespace {

// Model number of reform level `level` of `kind`, or -1 outside the list.
int ModelOf(const PlanMgr& plan, int kind, int level) {
    // CloseAction compares two results of this, so two levels that both fall outside the list give
    // -1 twice and count as the same model.
    if (kind < 0 || kind >= int(plan.reform.size())) return -1;
    const auto& models = plan.reform[std::size_t(kind)];
    if (level < 0 || level >= int(models.size())) return -1;
    return models[std::size_t(level)];
}

}  // namespace

// Draws the level in yellowCurIndex, which the two step buttons move, and not the level the
// building has reached.
void UIShop2::UpdateModel() {
    const PlanMgr* plan = PlanMgr::Instance;
    if (!curOpenItem || !plan) return;
    const int kind = curOpenItem->buildingId;
    if (grayIcon) {
        const int model = ModelOf(*plan, kind, yellowCurIndex);
        // A missing model (-1) falls back to picture 0, so the path still ends in a valid number.
        grayIcon->sprite = "UI/Hourse/" + std::to_string(kind) + "/" + std::to_string(std::max(model, 0));
        // The building's level is capped at buildingMax before the comparison. With the building
        // at 1, index 2 is ahead and shows as a half-transparent black shape with the question
        // node, while index 1 shows in its own colours.
        const bool ahead = std::min(curOpenItem->buildingLevel, PlanMgr::buildingMax) < yellowCurIndex;
        grayIcon->color = ahead ? glm::vec4(0.0f, 0.0f, 0.0f, 0.5f) : glm::vec4(1.0f);
        if (question) question->SetActive(ahead);
    }
    for (std::size_t i = 0; i < yellows.size(); ++i)
        if (yellows[i]) yellows[i]->sprite = int(i) == yellowCurIndex ? yellow : yellowGray;
}

void UIShop2::SeeModelLeft() {
    if (yellowCurIndex <= 0) return;
    --yellowCurIndex;
    // Going from 1 to 0 greys the left arrow; the right one is ungreyed on each step, as there is
    // then a higher level to go back to.
    if (yellowCurIndex == 0) ScreenText::SetGrey(seeLeft.Get(), gray, true);
    ScreenText::SetGrey(seeRight.Get(), gray, false);
    UpdateModel();
}

void UIShop2::SeeModelRight() {
    // buildingMax itself can be previewed, so the index runs from 0 to buildingMax inclusive.
    if (yellowCurIndex >= PlanMgr::buildingMax) return;
    ++yellowCurIndex;
    if (yellowCurIndex == PlanMgr::buildingMax) ScreenText::SetGrey(seeRight.Get(), gray, true);
    ScreenText::SetGrey(seeLeft.Get(), gray, false);
    UpdateModel();
}

void UIShop2::ShowPlot(GroundItem* plot) {
    // The bars keep their fill, so a lower value than the last building's wraps around.
    curOpenItem = plot;
    UpdateShop(true);
}

void UIShop2::BtnLeft() {
    const int own = OwnIndex();
    // Index 0 is the first owned building, with nothing to its left; a negative index stops here
    // too.
    if (own <= 0) return;
    ShowPlot(ownList[std::size_t(own - 1)]);
}

void UIShop2::BtnRight() {
    const int own = OwnIndex();
    if (own < 0 || own + 1 >= int(ownList.size())) return;
    ShowPlot(ownList[std::size_t(own + 1)]);
}

void UIShop2::Close() {
    if (!IsShown()) return;  // the manager's own call once it has closed the screen
    UIRoot* root = UIRoot::Instance;
    SideScreenHooks::upgradeScreenClosing.Fire();
    const GameData* data = GameData::Instance;
    // Decided before the screen closes, because a risen level turns off both checks of the
    // manager's close and later asks the host for the interstitial.
    const bool levelRose = data && data->level > playerLevel;
    if (root) root->Close(this, !levelRose, !levelRose);
    CloseAction();
    if (levelRose)
        if (HostCall* host = HostCall::Instance) host->InterstitialVedio();
    if (PlanMgr* plan = PlanMgr::Instance) plan->UpdateLevelShow();
}

void UIShop2::CloseAction() {
    PlanMgr* plan = PlanMgr::Instance;
    if (!plan) return;
    // Sized anew to ownList so that index k means the same plot in both; levelArray must also have
    // an entry for each plot.
    stateArray.assign(ownList.size(), 0);
    for (std::size_t k = 0; k < ownList.size(); ++k) {
        const GroundItem* g = ownList[k];
        if (!g) continue;
        const int before = levelArray[k];
        // A model change outranks a plain level change. With models 0, 0, 1 for levels 0 to 2,
        // going from 0 to 1 gives state 1 and going from 1 to 2 gives state 2.
        if (ModelOf(*plan, g->buildingId, before) != ModelOf(*plan, g->buildingId, g->buildingLevel))
            stateArray[k] = 2;
        else if (before != g->buildingLevel)
            stateArray[k] = 1;
    }
    for (std::size_t k = 0; k < ownList.size(); ++k) {
        GroundItem* g = ownList[k];
        if (!g) continue;
        if (stateArray[k] == 1) plan->GenerateEffect(plan->effectBuildingLevelUp.Get(), g->node()->position(), nullptr, 1.0f);
        if (stateArray[k] == 2) g->SetAnimatorState(2);
        g->UpdateLittleObj();
    }
}

void UIShop2::Sell() {
    // Kept in a local so that the sell screen gets this plot whatever closing does to curOpenItem.
    // Closing goes straight to the manager, so CloseAction does not run on this path.
    GroundItem* plot = curOpenItem;
    UIRoot* root = UIRoot::Instance;
    if (!root || !plot) return;
    root->Close(this, false, false);
    if (root->uiSell) root->uiSell->Init(plot);
}

}  // namespace wm
