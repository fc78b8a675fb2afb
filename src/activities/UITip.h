// UITip: a one-line tip that hides itself.
#pragma once

#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UITip : public UIBase {
    WM_COMPONENT(UITip)
public:
    Ref<Text> textTip;
};

}  // namespace wm
