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

    // A list cell: pays NeedGold (the first-purchase pack makes kind 4 free once) and builds the
    // kind on the plot, within the kind's limit; a shortage changes nothing.
    void ClickBuyBuilding(int buildingId);
};

}  // namespace wm
