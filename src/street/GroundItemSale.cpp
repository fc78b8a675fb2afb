// GroundItem: a taken sale offer, joining the all-shop double, and the plot's double countdown.
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "street/BuildingUIController.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "street/StreetEventLinks.h"

namespace wm {

namespace {

// Animation "state" of the on-plot sale object: it rises at 21 and sinks at 20.
constexpr int kSaleRise = 21;
constexpr int kSaleSink = 20;

// The animator is looked for on the first child only; a missing child or an animator without
// parameters is skipped.
void SetSaleObjState(Node* saleObj, int state) {
    if (!saleObj || saleObj->childCount() == 0) return;
    Animator* anim = saleObj->GetChild(0)->GetComponent<Animator>();
    if (anim && anim->parameterCount() > 0) anim->SetInteger("state", state);
}

void ShowNode(Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void ShowImage(Image* image, bool shown) {
    if (!image) return;
    image->node()->SetActive(shown);
    image->SetEnabled(shown);
}

// There is one saleState for the whole street, so the last plot to write it decides its value.
void SetSaleState(int state) {
    if (PlanMgr* street = PlanMgr::Instance) street->saleState = state;
}

}  // namespace

// Needs a waiting offer, which it uses up at once, so a second click does nothing until couldClick
// is set again. The time is set, not added: a double still running restarts at doubleSecMax.
void GroundItem::Click() {
    if (!couldClick) return;
    couldClick = false;
    isDouble = true;
    SetSaleState(2);
    doubleSec = doubleSecMax;
    if (BuildingUIController* overlay = ui.Get()) {
        ShowImage(overlay->backLevel.Get(), true);
        ShowNode(overlay->saleObj.Get(), false);
        if (Image* sale = overlay->sale.Get()) ShowNode(sale->node(), true);
    }
    ShowNode(saleObj.Get(), true);
    SetSaleObjState(saleObj.Get(), kSaleRise);
    ShowNode(balloon.Get(), true);
}

// Unlike Click it needs no offer and drops one that is waiting. The time left becomes the street's
// shared dbTime, and the plot's own fill image is hidden.
void GroundItem::PlanSale() {
    couldClick = false;
    isDouble = true;
    SetSaleState(2);
    doubleSec = PlanMgr::dbTime;
    if (BuildingUIController* overlay = ui.Get()) {
        if (StreetEventLinks::OpenLevel() == 0) ShowImage(overlay->backLevel.Get(), false);
        ShowNode(overlay->saleObj.Get(), false);
        if (Image* sale = overlay->sale.Get()) ShowNode(sale->node(), false);
    }
    ShowNode(saleObj.Get(), true);
    SetSaleObjState(saleObj.Get(), kSaleRise);
    ShowNode(balloon.Get(), true);
}

// Runs from Update each frame; while the plot has no building the remaining time stands still.
void GroundItem::DoubleCountdown(float dt) {
    if (buildingId < 0 || !isDouble) return;
    doubleSec -= dt;
    BuildingUIController* overlay = ui.Get();
    Image* sale = overlay ? overlay->sale.Get() : nullptr;
    // Exactly 0 still counts as running; the double ends on the first frame that takes it below.
    if (doubleSec >= 0.0f) {
        // The fill is the share of time left, so it needs the length the double started with: 1.5
        // s left of 3 s fills half.
        const float length = PlanMgr::allDouble ? PlanMgr::dbTime : doubleSecMax;
        if (sale && length > 0.0f) sale->SetFillAmount(doubleSec / length);
        return;
    }
    SetSaleState(1);
    if (sale) sale->SetFillAmount(0.0f);
    doubleSec = 0.0f;
    couldClick = false;
    isDouble = false;
    if (overlay) ShowNode(overlay->saleObj.Get(), false);
    // The sale object is told to sink but is not deactivated here.
    SetSaleObjState(saleObj.Get(), kSaleSink);
    ShowNode(balloon.Get(), false);
    // Called last, when this plot's double flags are already cleared.
    if (PlanMgr* street = PlanMgr::Instance) street->UpdateOpenLevel();
}

}  // namespace wm
