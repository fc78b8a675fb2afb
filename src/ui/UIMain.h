// UIMain: the main HUD screen.
#pragma once

#include <cstdint>

#include "ui/UIBase.h"

namespace wm {

class UIMain : public UIBase {
    WM_COMPONENT(UIMain)
public:
    // Counts the shown amount of `type` from `start` to `end` (below 1000), else shows `end`.
    void UpdateTween(int type, std::int32_t start, std::int64_t end) {
        (void)type;
        (void)start;
        (void)end;
    }
    // Shows the roles button's red marker when the role screen's rule says so.
    void UpdateRedPoint() {}
    // Shows the boost, wheel and time-package buttons that the level has opened.
    void UpdateShowBtn() {}
    // Re-reads every currency, the level and the experience bar.
    void UIInit() {}
};

}  // namespace wm
