// UINotEnough: tells which currency is missing and leads to the store screen that sells it.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class UINotEnough : public UIBase {
    WM_COMPONENT(UINotEnough)
public:
    Ref<Text> textTip;
    Ref<Button> buttonSure;
    Ref<Button> buttonCancle;
    int type = 0;  // 0 gold, 1 smile coins, 2 diamonds
    // Picture of the missing currency, optional; shows coins[type].
    Ref<Image> icon;
    std::vector<std::string> coins;

    // Stores the type and shows its text; the caller opens the screen. Another type keeps the text.
    void Tip(int _type);
    // Closes it and opens the gold, smile-coin or diamond store by the type.
    void Sure();
    void Cancle();

    void Awake() override;
    void OnCloned(const CloneMap& map) override;
};

}  // namespace wm
