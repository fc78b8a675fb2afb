// PlanMgr: presses, drags and releases on the street: taps open the plot screens, drags pan, and
// in move mode a building dropped on another plot trades places with what stands there.
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "player/GameData.h"
#include "street/BuildingUIController.h"
#include "street/GarbageController.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/PlanMgr.h"
#include "street/StreetNotices.h"

namespace wm {

namespace {

bool ScreenOpen() { return StreetNotices::AnyScreenOpen(); }

// z is zero, so the distance between two of these points is purely a distance on the screen.
glm::vec3 Pointer() { return glm::vec3(Input::mousePosition(), 0.0f); }

// What the ray through the pointer hits first, if anything.
Node* HitUnderPointer() {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    auto hit = Physics::Raycast(camera->ScreenPointToRay(Pointer()));
    return hit ? hit->transform() : nullptr;
}

// The ray may hit a child of the plot, such as its building, so the search goes up through the
// parents.
GroundItem* PlotOf(Node* n) { return n ? n->GetComponentInParent<GroundItem>() : nullptr; }

// A building is a child of its plot's node, so local zero is its place there.
void ReturnBuilding(GroundItem* g) {
    if (g && g->buildingObj) g->buildingObj->SetLocalPosition(glm::vec3(0.0f));
}

}  // namespace

bool PlanMgr::IsPointerOverUI() { return EventSystem::current().IsPointerOverGameObject(); }

// Remembers the plot under the pointer, in move mode or not, because TouchEnd needs it to
// recognise a tap. The plot's animation stays off while it is held; EndGrab turns it on again.
void PlanMgr::TouchStart() {
    isMovingGround.Reset();
    if (ScreenOpen() || IsPointerOverUI()) return;
    maxLineAction = 0.0f;
    startPos = Pointer();
    if (GroundItem* plot = PlotOf(HitUnderPointer())) {
        isMovingGround = plot;
        plot->DisableAnim();
    }
}

// Outside move mode the building stays put during a drag. In move mode it follows the pointer, and
// the mark appears only over a plot other than its own.
void PlanMgr::Touching() {
    GroundItem* g = isMovingGround.Get();
    if (ScreenOpen() || !g || !g->buildingObj || !moveSwitch) return;
    Camera* camera = Camera::main();
    if (!camera) return;
    Node* building = g->buildingObj.Get();
    // A screen point needs a depth to become a world point. Using the building's own depth keeps
    // it under the pointer, and its height is then fixed at 0.1.
    const float depth = camera->WorldToScreenPoint(building->position()).z;
    const glm::vec3 p = camera->ScreenToWorldPoint(glm::vec3(Input::mousePosition(), depth));
    building->SetPosition({p.x, 0.1f, p.z});
    const GroundItem* over = PlotOf(HitUnderPointer());
    ShowMoveTarget(over != g ? over : nullptr);
}

void PlanMgr::ShowMoveTarget(const GroundItem* plot) {
    Node* mark = moveTarget.Get();
    if (!mark) return;
    if (plot) mark->SetPosition(plot->node()->position());
    if (mark->activeSelf() != (plot != nullptr)) mark->SetActive(plot != nullptr);
}

// Common end of a release that swaps nothing: the building goes home and the animation resumes. It
// also works with no plot held, when it just hides the mark and refreshes the level display.
void PlanMgr::EndGrab() {
    ShowMoveTarget(nullptr);
    if (GroundItem* g = isMovingGround.Get()) {
        ReturnBuilding(g);
        g->EnableAnim();
    }
    isMovingGround.Reset();
    UpdateOpenLevel();
}

// Decides what a release means, in this order: over the UI it cancels, over nothing it ends the
// grab, and with no plot held it goes to garbage or a walker. After that, the held plot means a
// tap, another plot means a swap in move mode, and anything else sends the building home.
void PlanMgr::TouchEnd() {
    if (ScreenOpen()) return;
    if (StreetNotices::GuideHoldsTaps()) return;
    GroundItem* grabbed = isMovingGround.Get();
    if (IsPointerOverUI()) {
        ReturnBuilding(grabbed);
        if (moveSwitch) UpdateMoveState(false);
        EndGrab();
        return;
    }
    Node* hitNode = HitUnderPointer();
    if (!hitNode) {
        EndGrab();
        return;
    }
    GroundItem* hitPlot = PlotOf(hitNode);
    if (!grabbed) {
        // The collider sits on a child of the garbage item, and RemoveGarbage wants the item
        // itself, hence the parent.
        if (hitNode->GetComponent<GarbageController>())
            RemoveGarbage(hitNode->parent());
        else if (auto* walker = hitNode->GetComponentInParent<PeopleController>())
            walker->ClickThief();
        return;
    }
    if (hitPlot == grabbed) {
        // A pointer that travelled further than `line` since TouchStart was a drag, so no screen
        // opens.
        maxLineAction = glm::distance(Pointer(), startPos);
        if (maxLineAction > line) {
            EndGrab();
            return;
        }
        if (!moveSwitch) OpenPlotScreen(*grabbed);
        // moveSwitch is read again here because the handlers called by OpenPlotScreen have run in
        // between.
        if (moveSwitch) UpdateMoveState(true);
        EndGrab();
        return;
    }
    if (hitPlot) {
        if (grabbed->buildingObj && moveSwitch) {
            // EndGrab is not used after a swap: the held plot now has the other building, and
            // ExchangeBuilding has already placed both and restarted the moved one's animation.
            ExchangeBuilding(*grabbed, *hitPlot);
            ShowMoveTarget(nullptr);
            isMovingGround.Reset();
            UpdateMoveState(true);
            UpdateOpenLevel();
            return;
        }
        EndGrab();
        return;
    }
    ReturnBuilding(grabbed);
    if (moveSwitch) UpdateMoveState(true);
    EndGrab();
}

void PlanMgr::OpenPlotScreen(GroundItem& plot) {
    // Worked out before the notice fires, so ClickHidden depends on the plot as it was when
    // tapped, whatever the handlers change.
    const bool shop = plot.groundState == GroundOwned && plot.buildingObj;
    if (shop) ReturnBuilding(&plot);
    StreetNotices::plotTapped.Fire(plot);
    if (shop) ClickHidden(plot);
}

// Swaps what stands on two plots; either may be empty, since the ground state travels too. Plot
// fields missing from Carried, such as groundIndex, stay where they are.
void PlanMgr::ExchangeBuilding(GroundItem& a, GroundItem& b) {
    struct Carried {
        int buildingId, buildingLevel;
        GroundState groundState;
        int uuid, pro0, pro1, pro2;
        Ref<Animator> anim;
        Ref<Node> buildingObj;
        bool isDouble, couldClick;
        float doubleSec;
    };
    auto take = [](const GroundItem& g) {
        return Carried{g.buildingId, g.buildingLevel, g.groundState, g.uuid,     g.pro0,       g.pro1,
                       g.pro2,       g.anim,          g.buildingObj, g.isDouble, g.couldClick, g.doubleSec};
    };
    auto give = [this](GroundItem& g, const Carried& c) {
        g.buildingId = c.buildingId;
        g.buildingLevel = c.buildingLevel;
        g.uuid = c.uuid;
        g.buildingObj = c.buildingObj;
        g.anim = c.anim;
        g.isDouble = c.isDouble;
        g.couldClick = c.couldClick;
        g.doubleSec = c.doubleSec;
        g.pro0 = c.pro0;
        g.pro1 = c.pro1;
        g.pro2 = c.pro2;
        // Guest counts belong to neither building after the move; they start from zero and
        // UpdateGuest runs for both plots below.
        g.guest = g.guestReally = 0;
        if (g.buildingObj) {
            g.buildingObj->SetParent(g.node(), false);
            g.buildingObj->SetLocalPosition(glm::vec3(0.0f));
            GenerateUIBuilding(g);
        }
        // Comes last, so SetState finds the plot's new building and values already in place.
        g.SetState(c.groundState);
    };
    // Both copies are taken before either plot is written, or the second would read values already
    // replaced.
    const Carried fromA = take(a), fromB = take(b);
    // The old UI goes before `give` builds the new one through GenerateUIBuilding. Hiding it first
    // keeps it from showing until the destruction takes effect.
    for (GroundItem* g : {&a, &b})
        if (g->ui) {
            g->ui->node()->SetActive(false);
            Engine::Get().Destroy(g->ui->node());
            g->ui.Reset();
        }
    give(a, fromB);
    give(b, fromA);
    // TouchStart stopped the animation of the held building, which now stands on b.
    b.EnableAnim();
    for (GroundItem* g : {&a, &b}) {
        g->UpdateLittleObj();
        // Both plots are saved, since a record of only one could hold a building twice or lose it.
        if (auto* data = GameData::Instance) data->SaveGround(*g);
    }
    UpdateLockUI();
    UpdateCanLevelUp();
    for (GroundItem* g : {&a, &b}) {
        UpdateGuest(*g);
        if (g->saleObj) {
            g->saleObj->SetActive(g->isDouble);
            if (g->isDouble && g->saleObj->childCount() > 0)
                if (auto* anim = g->saleObj->GetChild(0)->GetComponent<Animator>()) anim->SetInteger("state", 21);
        }
        if (g->ui && g->ui->saleObj) g->ui->saleObj->SetActive(g->couldClick);
    }
    // groundType lists plots by building type, and sale offers pick from it, so it has to follow
    // the swap.
    UpdateGroundType();
}

}  // namespace wm
