// ModelLinks: the listeners of GameData's notices. Within each notice the slots
// run in the order they are connected below, which is the order the street and
// the screens have always refreshed in: keep it when adding one.
#include "scene/ModelLinks.h"

#include <string>

#include "activities/UIAchievement.h"
#include "activities/UIGiveGold.h"
#include "activities/UIGivePower.h"
#include "activities/UIReward.h"
#include "activities/UIRole.h"
#include "platform/HostCall.h"
#include "player/GameData.h"
#include "street/CameraController.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "ui/UIBuild.h"
#include "ui/UILandLocked.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"
#include "ui/UIShop2.h"

namespace wm {

namespace {

UIRoot* Root() { return UIRoot::Instance; }
PlanMgr* Plan() { return PlanMgr::Instance; }
HostCall* Host() { return HostCall::Instance; }

// A screen field of UIRoot: a Ref<T> or, for a side screen, a ScreenRef<T>.
template <class Field, class Call>
void WithScreen(Field UIRoot::*field, Call call) {
    if (UIRoot* root = Root(); root && (root->*field)) call(*(root->*field));
}

void ConnectMoney(GameData& data) {
    // The HUD's counter first; it takes the old amount as a 32-bit value and only
    // animates below 1000.
    data.moneySaved.Connect([](const MoneyChange& c) {
        WithScreen(&UIRoot::uiMain,
                   [&](UIMain& s) { s.UpdateTween(c.type, static_cast<std::int32_t>(c.before), c.after); });
    });
    // Then the screens that show this currency's prices.
    data.moneySaved.Connect([](const MoneyChange& c) {
        if (c.type == Gold) WithScreen(&UIRoot::uiBuild, [](UIBuild& s) { s.UpdateColor(); });
    });
    data.moneySaved.Connect([](const MoneyChange& c) {
        if (c.type == Smile) WithScreen(&UIRoot::uiRole, [](UIRole& s) { s.UpdateUIRole(); });
    });
    data.moneySaved.Connect([](const MoneyChange& c) {
        if (c.type != Diamond) return;
        if (PlanMgr* plan = Plan()) plan->UpdateLockUI();
        WithScreen(&UIRoot::uiGiveGold, [](UIGiveGold& s) { s.UpdateColor(); });
        WithScreen(&UIRoot::uiGivePower, [](UIGivePower& s) { s.UpdateColor(); });
        WithScreen(&UIRoot::uiLandLock, [](UILandLocked& s) { s.UpdateColor(); });
    });
    // Then, for every currency, what it may have made affordable or claimable.
    data.moneySaved.Connect([](const MoneyChange&) {
        if (PlanMgr* plan = Plan()) plan->UpdateCanLevelUp();
    });
    data.moneySaved.Connect([](const MoneyChange&) {
        WithScreen(&UIRoot::uiAchievement, [](UIAchievement& s) { s.UpdateAchieveCanGet(); });
    });
    data.moneySaved.Connect(
        [](const MoneyChange&) { WithScreen(&UIRoot::uiMain, [](UIMain& s) { s.UpdateRedPoint(); }); });
}

void ConnectPeriodicSave(GameData& data) {
    // The once-a-second save also drives the tutorial's poll and the construction
    // hints.
    data.periodicSaved.Connect([] {
        if (PlanMgr* plan = Plan()) plan->UpdateGuideWhileCloseUI();
    });
    data.periodicSaved.Connect([] {
        if (PlanMgr* plan = Plan()) plan->UpdateWoodEffect();
    });
    data.periodicSaved.Connect([] { WithScreen(&UIRoot::uiShop2, [](UIShop2& s) { s.UpdateColor(); }); });
}

void ConnectLevels(GameData& data) {
    data.levelGained.Connect([](std::int32_t) {
        if (PlanMgr* plan = Plan()) {
            plan->UpdateLockUI();
            plan->UpdateGuideWhileCloseUI();
        }
    });
    data.levelGained.Connect([](std::int32_t) { WithScreen(&UIRoot::uiMain, [](UIMain& s) { s.UpdateShowBtn(); }); });
    data.levelGained.Connect([](std::int32_t level) {
        if (HostCall* host = Host()) host->TrelkSendEvent("PlayerLevel", std::to_string(level + 1));
    });
    // A new role shows its card, unless another screen is open.
    data.roleGranted.Connect([](std::int32_t id) {
        UIRoot* root = Root();
        if (root && root->CanMoveCamera() && root->uiReward) {
            root->uiReward->Init(id, nullptr, nullptr);
            root->Open(root->uiReward.Get());
        }
    });
    data.experienceChanged.Connect([] { WithScreen(&UIRoot::uiMain, [](UIMain& s) { s.UIInit(); }); });
}

void ConnectVideos(GameData& data) {
    data.watchTimesSaved.Connect([](std::int32_t watched) {
        const char* event = watched == 15 ? "15ads" : watched == 10 ? "10ads" : watched == 5 ? "5ads" : nullptr;
        if (HostCall* host = Host(); event && host) host->TrelkSendEvent(event, "1");
    });
}

GroundItem* PlotOf(const GroundRecord& record) {
    if (PlanMgr* plan = Plan())
        for (auto& ground : plan->grounds)
            if (ground && static_cast<const GroundRecord*>(ground.Get()) == &record) return ground.Get();
    return nullptr;
}

void ConnectStreet(GameData& data) {
    data.streetGrounds = [] {
        std::vector<GroundRecord*> records;
        if (PlanMgr* plan = Plan())
            for (auto& ground : plan->grounds) records.push_back(ground.Get());
        return records;
    };
    data.streetWalkers = [] {
        std::vector<PlayingWalker> walkers;
        if (PlanMgr* plan = Plan())
            for (auto& walker : plan->peoplesController)
                walkers.push_back(walker ? PlayingWalker{walker->id, walker->node()->position()} : PlayingWalker{});
        return walkers;
    };
    // The plot put on offer shows its offer, gets its lock sign, and the street
    // grows to it.
    data.groundOffered.Connect([](GroundRecord& record, int) {
        GroundItem* plot = PlotOf(record);
        if (!plot) return;
        plot->SetState(plot->groundState);
        PlanMgr* plan = Plan();
        plan->GenerateUILock(*plot);
        if (plan->playerCamera) plan->playerCamera->UpdateLimit();
        plan->UpdateEndPos();
    });
    data.groundOffered.Connect([](GroundRecord& record, int closedBefore) {
        HostCall* host = Host();
        PlanMgr* plan = Plan();
        if (!host || !plan) return;
        host->TrelkSendEvent("asset_unlock", std::to_string(record.groundIndex));
        // The third plot past the first offer is the moment to ask for a rating.
        if (plan->growPos.size() == std::size_t(closedBefore) + 3) host->RequestNice();
    });
    data.walkerRestored.Connect([](const PlayingWalker& walker) {
        if (PlanMgr* plan = Plan()) plan->GeneratePerson(walker.id, walker.position, false);
    });
}

}  // namespace

void ModelLinks::Connect(GameData& data) {
    ConnectMoney(data);
    ConnectPeriodicSave(data);
    ConnectLevels(data);
    ConnectVideos(data);
    ConnectStreet(data);
}

}  // namespace wm
