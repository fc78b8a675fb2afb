// UIGiveGold: the gold store's currency and its closing notice.
#include "activities/UIGiveGold.h"

#include "player/MoneyType.h"
#include "ui/UIMoney.h"
#include "ui/UIRoot.h"

namespace wm {

int UIGiveGold::Currency() const { return int(MoneyType::Gold); }

void UIGiveGold::ShowBought(const std::string& amount) {
    if (UIRoot* root = UIRoot::Instance; root && root->uiMoney) root->uiMoney->Tip(amount, false);
}

}  // namespace wm
