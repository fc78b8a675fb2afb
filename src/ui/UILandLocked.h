// UILandLocked: the purchase of the plot on offer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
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
    Ref<Button> btnBuy;               // greyed while the price cannot be paid, yet still answers
    int clickLand = 0;                // plot index tapped

    void Init(int openId) {
        clickLand = openId;
        OpenByRoot();
    }

    // Icon, description and price of the plot on offer; the price red and the button grey when
    // unaffordable.
    void Open() override;
    // Buys the plot on offer when affordable; otherwise hands over to the not-enough pop-up of
    // the missing currency.
    void Buy();
    void OnCloned(const CloneMap& map) override;
    // Redraws the plot offer while the screen is open (after every diamond change).
    virtual void UpdateColor();
    // The currency (MoneyType) and price of the plot on offer; false without a SITE row for it.
    static bool Offer(int& coin, std::int64_t& price);
};

}  // namespace wm
