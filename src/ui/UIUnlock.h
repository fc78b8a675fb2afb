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

    void Init(int _landId) {
        landId = _landId;
        OpenByRoot();
    }
};

}  // namespace wm
