// GroundItem: state views, decorations, the building's controller and the overlay that follows it.
#include "street/GroundItem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Animator.h"
#include "engine/world/Camera.h"
#include "street/BuildingUIController.h"
#include "street/UIBuildingLock.h"
#include "street/PlanMgr.h"

namespace wm {

void GroundItem::OnCloned(const CloneMap& map) {
    for (auto& view : other) map.Remap(view);
    map.Remap(buildingObj);
    map.Remap(moveObj);
    map.Remap(saleObj);
    map.Remap(littleObj);
    map.Remap(balloon);
    map.Remap(effectwood);
    map.Remap(anim);
    map.Remap(ui);
    map.Remap(lockBuilding);
}

// Every view is hidden before one is shown, so at most one stays visible. With state 2 and no
// building only other[2] shows; with a building all four stay hidden, yet 2 is still recorded. A
// state outside 0 to 3 also shows none.
void GroundItem::SetState(GroundState state) {
    for (auto& view : other)
        if (view) view->SetActive(false);
    const int shown = int(state);
    if (!buildingObj && shown >= 0 && shown < kStateViews && other[shown]) other[shown]->SetActive(true);
    groundState = state;
}

// The lookup runs only while the cache is empty and a building stands, so callers must expect null
// on a plot without one.
Animator* GroundItem::GetAnim() {
    if (!anim && buildingObj) anim = buildingObj->GetComponentInChildren<Animator>(true);
    return anim.Get();
}

void GroundItem::SetAnimatorState(int state) {
    if (!buildingObj) return;
    if (Animator* a = GetAnim()) {
        a->SetEnabled(true);
        a->SetInteger("state", state);
    }
}

void GroundItem::EnableAnim() {
    if (Animator* a = GetAnim()) a->SetEnabled(true);
}

void GroundItem::DisableAnim() {
    if (Animator* a = GetAnim()) a->SetEnabled(false);
}

void GroundItem::UpdateLittleObj() {
    if (!littleObj) return;
    for (int i = 0; i < littleObj->childCount(); ++i) {
        Node* deco = littleObj->GetChild(i);
        // At buildingLevel 2 with four decorations, children 0 and 1 show while 2 and 3 hide.
        const bool shown = buildingObj && i < buildingLevel;
        if (deco->activeSelf() != shown) deco->SetActive(shown);
    }
}

void GroundItem::Update(float dt) {
    if (ui && buildingObj) PlaceOverlay();
    DoubleCountdown(dt);
}

void GroundItem::PlaceOverlay() {
    Camera* camera = Camera::main();
    PlanMgr* plan = PlanMgr::Instance;
    // On an early return uiPos keeps its last value, so overlayPosition() still gives the earlier
    // place.
    if (!camera || !plan || !plan->uiCanvas || !Engine::Get().drawsFrames) return;
    // The point goes from world to screen pixels to canvas units, and its depth is replaced by 0.
    glm::vec3 screen = camera->WorldToScreenPoint(buildingObj->position() + tinkerUp);
    glm::vec2 local = plan->uiCanvas->ScreenToCanvasPoint(glm::vec2(screen));
    uiPos = glm::vec3(local, 0.0f);
    ui->node()->SetLocalPosition(uiPos);
}

}  // namespace wm
