// UIMoney2: the diamond reward notice: closes itself after 2 seconds, then runs its follow-up.
#pragma once

#include <functional>
#include <string>

#include "ui/UITimedPopup.h"

namespace wm {

class UIMoney2 : public UITimedPopup {
    WM_COMPONENT(UIMoney2)
public:
    // Runs once the notice has closed; a newer notice replaces it. May be empty.
    std::function<void()> action;

    void Tip(const std::string& tex, std::function<void()> _action = {});
};

}  // namespace wm
