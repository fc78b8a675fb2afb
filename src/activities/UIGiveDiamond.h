// UIGiveDiamond: the diamond store: packs bought with real money through the host's store, and one free
// entry (IAP row 1) that leads to a video for diamonds. The grid's entries follow the IAP rows in order;
// each shows its diamonds in "icon_power/lb_number" and its price in "btn_buy/lb_number".
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "ui/UIBase.h"

namespace wm {

class UIGiveDiamond : public UIBase {
    WM_COMPONENT(UIGiveDiamond)
public:
    Ref<Node> grid;
    std::int32_t buyNumber = 0;  // bought since the screen opened

    static constexpr int kFreeRow = 1;

    // Prices and diamonds of every entry ("¥" + PriceCN in Chinese, else "$" + Price; the row's Reward),
    // the free entry's diamonds of one video, and the HUD refreshed.
    void Open() override;
    // Entry `index`: the free entry opens the video screen, any other asks the store for its row.
    void Buy(int index);
    // The grant of a bought diamond pack, IAP row `index` (not the time package): its Reward in diamonds,
    // counted for the closing notice, flown from the entry, with the "IAP" and "BuySuccess_<n>" events.
    virtual void BuySuccess(std::int32_t index);
    // The close control: closes the screen and tells what was bought meanwhile, as one notice.
    void Close() override;
    void OnCloned(const CloneMap& map) override { map.Remap(grid); }

    // "¥6" or "$0.99": a price in the general number form.
    static std::string PriceText(float price, bool yuan);

private:
    Node* Entry(int index) const;
};

}  // namespace wm
