// UIFirstCost: the first-purchase pack: earnings doubled for good and one free shop of kind 4, bought
// through the host's store (its own IAP row), with a countdown to midnight.
#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class UIFirstCost : public UIBase {
    WM_COMPONENT(UIFirstCost)
public:
    Ref<Image> hotpop;  // the free shop's picture
    Ref<Text> timeCount;
    Ref<Text> price;  // the buy button's price

    static constexpr int kShopKind = 4;

    // Shows the free shop at its first look and the pack's price.
    void Open() override;
    // The countdown to the next local midnight.
    void Update(float dt) override;
    // Asks the store for the pack's row; BuySuccess comes with the store's answer.
    void BtnFirstCost();
    // The pack's grant: the first time, "firstCost" = 1 (a shop of kind 4 builds free once), the doubled
    // earning and the "buyFirstPay" event; in any case the screen closes.
    void BuySuccess();
    void OnCloned(const CloneMap& map) override {
        map.Remap(hotpop);
        map.Remap(timeCount);
        map.Remap(price);
    }

private:
    std::string shown_;
};

}  // namespace wm
