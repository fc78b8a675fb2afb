// ScreenOpener: opens one screen of the main scene's screen manager at a game time, the way the
// game would: pop-ups with their own entry (tips, money and shortage pop-ups) through it, every
// other screen through UIRoot.Open; "+list" also unfolds the screen's drop-down.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wm {

class ScreenOpener : public Component {
    WM_COMPONENT(ScreenOpener)
public:
    // The screen manager's field, "uiSetting", "uiNotEnough", "uiMoney"; a suffix "+list" unfolds
    // the first drop-down on it.
    std::string screen;
    // Game seconds after which it opens.
    double at = 0.0;

    void Update(float dt) override;
    // Whether the screen is open now (its node under UIRoot is active).
    bool Showing() const;

private:
    bool Open();
    bool done_ = false;
};

}  // namespace wm
