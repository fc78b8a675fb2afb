// UISell: the sale of a building for half its worth, or three times that after a video.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class GroundItem;

class UISell : public UIBase {
    WM_COMPONENT(UISell)
public:
    Ref<Node> modelParent;  // the 3D preview is placed under it
    Ref<Text> textName;
    Ref<Text> textDescript;
    Ref<Text> textDouble;
    Ref<Image> hourseIma;
    GroundItem* sellItem = nullptr;
    std::int64_t sellGold = 0;

    void Init(GroundItem* _sellItem) {
        sellItem = _sellItem;
        OpenByRoot();
    }

    // Sale value (half of what went into the building), names, prices and the model preview.
    void Open() override;
    // Clears the plot and pays `sellGold`.
    void Sell();
    // After a rewarded video: clears the plot and pays three times `sellGold`.
    void WatchSell();
    // "Building/" + kind + "/" + the model number a reform level shows in the preview.
    static int PreviewModel(int buildingLevel);

private:
    void BuildPreview();
    void SellFor(GroundItem* plot, std::int64_t gold);
};

}  // namespace wm
