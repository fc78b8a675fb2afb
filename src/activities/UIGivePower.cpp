// UIGivePower: the smile-coin store's currency, its shortage notice and its closing notice.
#include "activities/UIGivePower.h"

#include "activities/UIMoney3.h"
#include "player/MoneyType.h"
#include "ui/UINotEnough.h"
#include "ui/UIRoot.h"

namespace wm {

int UIGivePower::Currency() const { return int(MoneyType::Smile); }

void UIGivePower::TooFewDiamonds() {
    UIRoot* root = UIRoot::Instance;
    if (!root || !root->uiNotEnough) return;
    root->uiNotEnough->Tip(int(MoneyType::Diamond));
    root->Open(root->uiNotEnough);
}

void UIGivePower::ShowBought(const std::string& amount) {
    if (UIRoot* root = UIRoot::Instance; root && root->uiMoney3) root->uiMoney3->Tip(amount);
}

}  // namespace wm
