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

    // The buy button: pays the next SITE row's price in its currency and takes the plot; the
    // next plot goes on offer. Nothing happens when the player cannot pay.
    void Buy();
};

}  // namespace wm
