// SideScreenLinks: the side screens' listeners and answers, each the one listener of its notice.
#include "activities/SideScreenLinks.h"

#include <algorithm>

#include "activities/DayNightMgr.h"
#include "activities/StreetGuide.h"
#include "activities/UIAchievement.h"
#include "activities/UILoginReward.h"
#include "activities/UIRoleMgr.h"
#include "activities/UISuper.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "street/PlanMgr.h"
#include "street/StreetNotices.h"
#include "ui/GuideFlow.h"
#include "ui/SideScreenHooks.h"
#include "ui/TaskTip.h"
#include "ui/UIRoot.h"

namespace wm {

void SideScreenLinks::Connect(UIRoot& root) {
    UIRoot* self = &root;  // the slots are tied to it, so none outlives it
    // The street is laid: the day's login reward comes up.
    StreetNotices::streetReady.Connect(self, [self] {
        if (self->uiLoginReward) self->uiLoginReward->Login();
    });
    // The tutorial the street asks for.
    StreetNotices::guideChainDue.Connect(self, [](PlanMgr& street) { StreetGuide::StartChain(street); });
    StreetNotices::firstLevelGuideDue.Connect(self, [](PlanMgr& street) { StreetGuide::FirstLevel(street); });
    StreetNotices::screensClosedGuideDue.Connect(self,
                                                 [](PlanMgr& street) { StreetGuide::WhileScreensClosed(street); });

    SideScreenHooks::lastScreenClosed.Connect(self, [self](UIRoot& closing) {
        if (&closing == self && self->uiAchievement) self->uiAchievement->UpdateAchieveCanGet();
    });
    // The screens below fire these as they once called UIRoot::Instance's side screens.
    SideScreenHooks::upgradeScreenClosing.Connect(self, [self] {
        if (UIRoot::Instance == self && self->uiLoginReward) self->uiLoginReward->ShowRewardLevelUp();
    });
    SideScreenHooks::shopReformed.Connect(self, [self] {
        if (UIRoot::Instance != self) return;
        if (DayNightMgr* day = DayNightMgr::Instance) day->Get(DayNightMgr::ReformTask, 1);
    });

    // The answers read the screen manager of the moment, so they hold across a scene reload.
    SideScreenHooks::fillTaskTip = [](TaskTip& tip) {
        DayNightMgr* day = DayNightMgr::Instance;
        if (!day) return;
        if (Text* des = tip.des.Get()) des->SetText(day->GetTaskDescripts());
        if (Image* bar = tip.progress.Get()) bar->SetFillAmount(std::clamp(day->GetProgress(), 0.0f, 1.0f));
        if (Text* count = tip.progressText.Get()) count->SetText(day->GetProgressText());
        if (Node* done = tip.complete.Get()) done->SetActive(day->GetComplete());
    };
    SideScreenHooks::rolesRedPoint = [] {
        UIRoot* r = UIRoot::Instance;
        UIRoleMgr* roles = r ? r->uiRoleMgr.Get() : nullptr;
        return roles && roles->redPointShow();
    };
    SideScreenHooks::guideSuperDouble = [] {
        UIRoot* r = UIRoot::Instance;
        UISuper* super = r ? r->uiSuper.Get() : nullptr;
        if (!super) return;
        Ref<UISuper> screen(super);
        GuideFlow::Open(GuideFlow::kSuperDoubleStep, super->doubleObj.Get(), true, GuideFlow::kNoOffset, [screen] {
            if (UISuper* s = screen.Get()) s->GuideClose();
        });
    };
}

}  // namespace wm
