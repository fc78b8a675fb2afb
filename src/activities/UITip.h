// UITip: a one-line tip that hides itself.
#pragma once

#include <string>

#include "engine/tween/DelayedCall.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UITip : public UIBase {
    WM_COMPONENT(UITip)
public:
    Ref<Text> textTip;

    // Shows `tex` at once (not through the screen manager, so it never blocks the street) and
    // hides it 2 s later; a new tip within those 2 s replaces the text and restarts the wait.
    void Tip(const std::string& tex);

private:
    DelayedCall hide_;
};

}  // namespace wm
