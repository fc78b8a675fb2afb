// UIMoney: the gold reward notice.
#pragma once

#include <string>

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

    // Announces a gold reward of `text`; `isDouble` picks the doubled effect.
    virtual void Tip(const std::string& text, bool isDouble) {
        (void)text;
        (void)isDouble;
    }
};

}  // namespace wm
