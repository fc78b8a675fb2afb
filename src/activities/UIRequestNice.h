// UIRequestNice: asks the player to rate the game (second edition); its confirm button is Go.
#pragma once

#include "engine/ui/Button.h"
#include "engine/core/Node.h"
#include "ui/UIBase.h"

namespace wm {

class UIRequestNice : public UIBase {
    WM_COMPONENT(UIRequestNice)
public:
    Ref<Button> buttonGo;  // confirm; the layout's close control closes it without rating

    // Closes the screen and asks the host for the store-rating flow.
    void Go();

    void Awake() override;
    void OnCloned(const CloneMap& map) override { map.Remap(buttonGo); }
};

}  // namespace wm
