// UILoading: the cover shown while a purchase waits for the store; it closes itself after
// 15 seconds if the store never answers.
#pragma once

#include "ui/UITimedPopup.h"

namespace wm {

class UILoading : public UITimedPopup {
    WM_COMPONENT(UILoading)
public:
    static constexpr float kTimeoutSeconds = 15.0f;

    // Opens it (once) and gives the store 15 seconds from now.
    void OpenLoading();
    // What the store's answers do: closes it at once if it is open, and stops the 15 seconds.
    void CloseLoading();
};

}  // namespace wm
