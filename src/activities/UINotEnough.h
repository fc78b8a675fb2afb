// UINotEnough: the missing-currency notice that leads to the store.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UINotEnough : public UIBase {
    WM_COMPONENT(UINotEnough)
public:
    Ref<Text> textTip;
    Ref<Button> buttonSure;
    Ref<Button> buttonCancle;
    int type = 0;  // 0 gold, 1 smile coins, 2 diamonds

    // Names the missing currency (MoneyType) before the notice is opened.
    virtual void Tip(int coin) { type = coin; }
};

}  // namespace wm
