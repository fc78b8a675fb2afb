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
};

}  // namespace wm
