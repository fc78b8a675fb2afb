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

    static constexpr int kFreeKind = 4;  // the kind the first-purchase pack gives once

    void Init(GroundItem* _item) {
        curOpenItem = _item;
        OpenByRoot();
    }

    void Open() override { UIInit(); }
    // Rebuilds the building list while the screen is open (after every gold change).
    virtual void UpdateColor();
    // Fills one cell per building kind: name, price, score, limit marker, picture, free marker.
    void UIInit();
    // A cell's action: builds kind `buildingId` on the plot when allowed.
    void ClickBuyBuilding(int buildingId);

    // Whether kind `buildingId` is free now (the first-purchase pack's one free building).
    static bool IsFree(int buildingId);

private:
    void FillCell(int kind, Node* cell);
    static void SendBuildEvents(int kind);
};

}  // namespace wm
