// UIGiveGold: gold packs paid with diamonds; a pack the diamonds do not pay is refused silently.
#pragma once

#include "activities/PackStore.h"

namespace wm {

class UIGiveGold : public PackStore {
    WM_COMPONENT(UIGiveGold)
public:
    UIGiveGold() = default;
    UIGiveGold(const UIGiveGold&) = default;

protected:
    int Currency() const override;
    void ShowBought(const std::string& amount) override;
};

}  // namespace wm
