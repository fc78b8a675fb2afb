// UIMoney: the gold reward notice.
#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIMoney : public UIBase {
    WM_COMPONENT(UIMoney)
public:
    Ref<Text> textTip;
    Ref<Node> effect0;  // plain
    Ref<Node> effect1;  // doubled
    std::function<void()> action;
};

}  // namespace wm
