// UITip: a one-line tip over everything that hides itself after 2 seconds. It is shown directly,
// not through the screen manager, so it never holds the street.
#pragma once

#include <string>

#include "ui/UITimedPopup.h"

namespace wm {

class UITip : public UITimedPopup {
    WM_COMPONENT(UITip)
public:
    // Shows `tex` for 2 seconds; a tip within them replaces the text and starts the 2 seconds anew.
    void Tip(const std::string& tex);
};

}  // namespace wm
