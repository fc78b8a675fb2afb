// UIMoney3: the smile-coin reward notice: closes itself after 2 seconds.
#pragma once

#include <string>

#include "ui/UITimedPopup.h"

namespace wm {

class UIMoney3 : public UITimedPopup {
    WM_COMPONENT(UIMoney3)
public:
    void Tip(const std::string& tex);
};

}  // namespace wm
