// UIMoney3: the smile-coin reward notice.
#pragma once

#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIMoney3 : public UIBase {
    WM_COMPONENT(UIMoney3)
public:
    Ref<Text> textTip;
};

}  // namespace wm
