// UILandLocked: the purchase of the plot on offer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UILandLocked : public UIBase {
    WM_COMPONENT(UILandLocked)
public:
    Ref<Node> gameobjectModel;
    Ref<Text> textDescript;
    Ref<Text> textBuy;                // price
    std::vector<std::string> coins;   // currency icons by currency kind
    Ref<Image> icon;
    int clickLand = 0;                // plot index tapped

    void Init(int openId) {
        clickLand = openId;
        OpenByRoot();
    }

    // Redraws the plot offer while the screen is open.
    virtual void UpdateColor() {}
    // The buy button: pays for plot `clickLand` and offers the next one. The land screen's own
    // source fills it in; the tutorial's step 2 calls it.
    virtual void Buy() {}
};

}  // namespace wm
