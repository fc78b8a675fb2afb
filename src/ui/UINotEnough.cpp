// UINotEnough: the missing-currency notice.
#include "ui/UINotEnough.h"

#include "engine/core/Log.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "ui/UIRoot.h"

namespace wm {

void UINotEnough::Awake() {
    if (buttonSure) buttonSure->onClick.AddListener([this] { Sure(); });
    if (buttonCancle) buttonCancle->onClick.AddListener([this] { Cancle(); });
}

// The type is stored before it is checked, because Sure later chooses the store by it, whatever
// text is on display.
void UINotEnough::Tip(int _type) {
    type = _type;
    int id = -1;
    switch (type) {
        case 0:
            id = kTextNotEnoughGold;
            break;
        case 1:
            id = kTextNotEnoughSmileCoins;
            break;
        case 2:
            id = kTextNotEnoughDiamonds;
            break;
        default:
            return;
    }
    if (textTip && LanguageMgr::Instance) textTip->SetText(LanguageMgr::Instance->GetById(id));
    // The switch has let only 0, 1 and 2 through, so `type` cannot be negative and the upper bound
    // is enough. A list without that picture keeps the current one.
    if (Image* picture = icon.Get(); picture && type < int(coins.size())) picture->sprite = coins[std::size_t(type)];
}

void UINotEnough::Sure() {
    UIRoot* root = UIRoot::Instance;
    if (!root) return;
    // The notice is closed before the store opens. If it was the only screen, Close finds the list
    // empty and runs its full closing steps; with the store already listed it would stop early.
    root->Close(this);
    switch (type) {
        case 0:
            root->Open(root->uiGiveGold);
            break;
        case 1:
            root->Open(root->uiGivePower);
            break;
        case 2:
            root->Open(root->uiGiveDiamond);
            break;
        default:
            Log::Warning("UINotEnough: no store for currency {}", type);
            break;
    }
}

void UINotEnough::Cancle() {
    if (UIRoot* root = UIRoot::Instance) root->Close(this);
}

void UINotEnough::OnCloned(const CloneMap& map) {
    // Only the references are remapped; `type` and `coins` hold plain values that mean the same in
    // a copy.
    map.Remap(textTip);
    map.Remap(buttonSure);
    map.Remap(buttonCancle);
    map.Remap(icon);
}

}  // namespace wm
