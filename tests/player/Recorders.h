// Test doubles of the managers and screens the player state calls: each call is written, in
// order, to one shared journal ("UIMain.UpdateTween 0 5 12").
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "activities/UIAchievement.h"
#include "activities/UIGiveGold.h"
#include "activities/UIGivePower.h"
#include "activities/UIReward.h"
#include "activities/UIRole.h"
#include "platform/HostCall.h"
#include "street/CameraController.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "ui/UIBuild.h"
#include "ui/UILandLocked.h"
#include "ui/UIMain.h"
#include "ui/UIShop2.h"

namespace wm::test {

using Journal = std::vector<std::string>;

// Builds a recorder class: it derives from Base, registers as a component under Type and puts the
// overrides given as body after the journal pointer and Note. Nothing is written until a test sets
// journal; with null, Note drops the line. The overrides don't call Base, so the real work of
// those methods is left out, while methods not overridden keep Base's behaviour. The body is a
// single macro argument, so a comma in it must stand inside parentheses; braces don't protect it,
// and a member list such as "int a, b;" would split the argument.
#define WM_RECORDER(Type, Base, body)                                      \
    struct Type : Base {                                                   \
        WM_COMPONENT(Type)                                                 \
    public:                                                                \
        Journal* journal = nullptr;                                        \
        void Note(std::string line) {                                      \
            if (journal) journal->push_back(std::move(line));              \
        }                                                                  \
        body                                                               \
    };

// The text before the dot is a chosen label, not always the class name: HostCall is written as
// Host and CameraController as Camera. Expected lines in tests must use the same spelling.
WM_RECORDER(HostRecorder, HostCall,
    void TrelkSendEvent(const std::string& action, const std::string& label) override {
        // One space separates the fields, so an empty label still leaves a space at the end of the
        // line.
        Note(fmt::format("Host.TrelkSendEvent {} {}", action, label));
    }
    void RequestNice() override { Note("Host.RequestNice"); })

WM_RECORDER(HudRecorder, UIMain,
    void UpdateTween(int type, std::int32_t start, std::int64_t end) override {
        // Numbers are written in plain decimal: type 1 from 0 to 5000000000 gives
        // "UIMain.UpdateTween 1 0 5000000000".
        Note(fmt::format("UIMain.UpdateTween {} {} {}", type, start, end));
    }
    void UpdateRedPoint() override { Note("UIMain.UpdateRedPoint"); }
    void UpdateShowBtn() override { Note("UIMain.UpdateShowBtn"); }
    void UIInit() override { Note("UIMain.UIInit"); })

WM_RECORDER(PlanRecorder, PlanMgr,
    void UpdateLockUI() override { Note("PlanMgr.UpdateLockUI"); }
    void UpdateCanLevelUp() override { Note("PlanMgr.UpdateCanLevelUp"); }
    void UpdateGuideWhileCloseUI() override { Note("PlanMgr.UpdateGuideWhileCloseUI"); }
    void UpdateWoodEffect() override { Note("PlanMgr.UpdateWoodEffect"); }
    void GenerateUILock(GroundItem& item) override { Note(fmt::format("PlanMgr.GenerateUILock {}", item.groundIndex)); }
    void UpdateEndPos() override { Note("PlanMgr.UpdateEndPos"); })

WM_RECORDER(CameraRecorder, CameraController,
    void UpdateLimit() override { Note("Camera.UpdateLimit"); }
    void MoveToIndex(int index, bool cur) override { Note(fmt::format("Camera.MoveToIndex {} {}", index, cur)); })

WM_RECORDER(BuildRecorder, UIBuild, void UpdateColor() override { Note("UIBuild.UpdateColor"); })
WM_RECORDER(ShopRecorder, UIShop2, void UpdateColor() override { Note("UIShop2.UpdateColor"); })
WM_RECORDER(LandRecorder, UILandLocked, void UpdateColor() override { Note("UILandLocked.UpdateColor"); })
WM_RECORDER(GiveGoldRecorder, UIGiveGold, void UpdateColor() override { Note("UIGiveGold.UpdateColor"); })
WM_RECORDER(GivePowerRecorder, UIGivePower, void UpdateColor() override { Note("UIGivePower.UpdateColor"); })
WM_RECORDER(RoleRecorder, UIRole, void UpdateUIRole() override { Note("UIRole.UpdateUIRole"); })
WM_RECORDER(AchieveRecorder, UIAchievement,
    void UpdateAchieveCanGet() override { Note("UIAchievement.UpdateAchieveCanGet"); })
WM_RECORDER(RewardRecorder, UIReward,
    void Init(int roleId, std::function<void()> endAction, std::function<void()> getBuilding) override {
        (void)endAction;
        (void)getBuilding;
        // Only the role is recorded. Both callbacks are dropped without being called, so whatever
        // the caller placed in them doesn't happen under this recorder.
        Note(fmt::format("UIReward.Init {}", roleId));
    })

#undef WM_RECORDER

}  // namespace wm::test
