// UIBuild: the choice of a building for an empty plot.
#pragma once

#include "engine/core/Node.h"
#include "ui/UIBase.h"

namespace wm {

class GroundItem;

class UIBuild : public UIBase {
    WM_COMPONENT(UIBuild)
public:
    Ref<Node> buildingItem;  // template of a list cell
    Ref<Node> grid;          // list holder
    Ref<Node> guide;         // the tutorial points here
    GroundItem* curOpenItem = nullptr;  // plot to build on

    void Init(GroundItem* _item) {
        curOpenItem = _item;
        OpenByRoot();
    }

    // Rebuilds the building list while the screen is open.
    virtual void UpdateColor() {}
    // Builds kind `buildingId` on the plot; the build screen's own source fills it in (it runs
    // PlanMgr::GuideFirstLevel after the purchase).
    virtual void ClickBuyBuilding(int buildingId) { (void)buildingId; }
};

}  // namespace wm
