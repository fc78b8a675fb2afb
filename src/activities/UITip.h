// UITip: a one-line tip that hides itself.
#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UITip : public UIBase {
    WM_COMPONENT(UITip)
public:
    Ref<Text> textTip;

    // Shows `text` as a short floating tip.
    virtual void Tip(const std::string& text) { (void)text; }
};

}  // namespace wm
