// UIGivePower: smile-coin packs paid with diamonds; too few diamonds open the not-enough notice.
#pragma once

#include "activities/PackStore.h"

namespace wm {

class UIGivePower : public PackStore {
    WM_COMPONENT(UIGivePower)
public:
    UIGivePower() = default;
    UIGivePower(const UIGivePower&) = default;

protected:
    int Currency() const override;
    void TooFewDiamonds() override;
    void ShowBought(const std::string& amount) override;
};

}  // namespace wm
