// UIUnlock: the second plot purchase dialog, in diamonds, gold or smile coins.
#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIUnlock : public UIBase {
    WM_COMPONENT(UIUnlock)
public:
    std::string diamond;
    std::string gold;
    std::string smile;
    Ref<Image> coinType;
    Ref<Text> need;   // price
    int landId = 0;   // plot and SITE row

    // Shows the price and currency of SITE row `_landId` and opens the dialog.
    void Init(int _landId);
    // Buys plot `landId` when affordable, else opens the not-enough screen for its currency.
    void BtnUnlock();
};

}  // namespace wm
