// PlanMgr: the more-people boost, the superstar show, superstar rewards, fireflies at night and
// the idle hint that points at an affordable reform.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "street/CameraController.h"
#include "street/PlanMgr.h"
#include "street/StreetEventLinks.h"

namespace wm {

namespace {

void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const auto& n : nodes)
        if (Node* node = n.Get()) node->SetActive(shown);
}

}  // namespace

void PlanMgr::ForgetUnsavedBoosts() {
    // The more-people boost and the show are not saved: a street that starts has neither.
    morePeopleBoost.Stop();
    superShowBoost.Stop();
}

void PlanMgr::MorePeople() {
    if (morePeopleBoost.running()) return;
    morePeopleBoost.Start();
    StreetEventLinks::SendEvent("buff_active", "Get");
}

void PlanMgr::MorePeopleUpdate(float dt) {
    if (!morePeopleBoost.Run(dt)) return;
    StreetEventLinks::MorePeopleRan(morePeopleBoost.leftShare(), morePeopleBoost.left());
    if (!morePeopleBoost.over()) return;
    StreetEventLinks::MorePeopleEnd();
    morePeopleBoost.Stop();
}

void PlanMgr::SuperShow() {
    ShowAll(super, true);
    ShowAll(showHidden, false);
    superShowBoost.SwitchOn();
    StreetEventLinks::PlaySuperMusic(super.empty() ? nullptr : super.front().Get());
    // The stage stands by the street's first bend, which the top of the camera's pan shows: a
    // player further down the street is brought back to see the show.
    if (CameraController* camera = playerCamera.Get()) camera->MoveToIndex(0, false);
}

void PlanMgr::SuperDancingUpdate(float dt) {
    if (!superShowBoost.Run(dt) || !superShowBoost.over()) return;
    superShowBoost.Stop();
    ShowAll(super, false);
    ShowAll(showHidden, true);
    StreetEventLinks::StopSuperMusic();
}

void PlanMgr::WatchedCallBack(int type) {
    switch (type) {
        case 1:
            MoneyCar();
            break;
        case 2:
            MoneyBlackCar();
            break;
        case 3:
            SuperShow();
            break;
        case 4:
            DoubleSale(true);
            break;
        default:
            break;
    }
}

void PlanMgr::GenerateLampyridae() {
    Node* templ = effectLampyridae.Get();
    Scene* scene = Engine::Exists() ? Engine::Get().activeScene() : nullptr;
    if (!templ || !scene) {
        Log::Warning("PlanMgr: no firefly template or scene; the night has no fireflies");
        return;
    }
    // A night that begins twice (loaded at night, then its tint tween) keeps one set.
    RemoveLampyridae();
    // The three spots where the street's first stretch and bends pass.
    Random& random = Engine::Get().random;
    const glm::vec3 spots[] = {
        {random.Range(-2.0f, 3.0f), 1.0f, -3.0f},
        {-3.0f, 1.0f, random.Range(-2.0f, 3.0f)},
        {random.Range(-10.0f, -5.0f), 1.0f, 4.0f},
    };
    for (const glm::vec3& spot : spots) {
        Node* fly = scene->Instantiate(*templ);
        fly->SetPosition(spot);
        fly->SetLocalScale(glm::vec3(1.0f));
        fly->SetActive(true);
        lampyridaeList.emplace_back(fly);
    }
}

void PlanMgr::RemoveLampyridae() {
    // Switched off now so they vanish this frame; the objects go at the end of it.
    for (const auto& f : lampyridaeList) {
        if (Node* fly = f.Get()) {
            fly->SetActive(false);
            Engine::Get().Destroy(fly);
        }
    }
    lampyridaeList.clear();
}

void PlanMgr::ArmIdleHint() {
    if (noOperation) return;
    noOperation = true;
    noOperationTime = 0.0f;
}

void PlanMgr::OperateInit() { ArmIdleHint(); }

void PlanMgr::OperateUpdate(float dt) {
    if (!noOperation) return;
    noOperationTime += dt;
    if (noOperationTime <= noOperationTimeMax) return;
    noOperationTime = 0.0f;
    noOperation = false;
    RandomCanLevelShow();
}

}  // namespace wm
