// UIMoney2: the diamond reward notice.
#pragma once

#include <string>

#include <functional>

#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIMoney2 : public UIBase {
    WM_COMPONENT(UIMoney2)
public:
    Ref<Text> textTip;
    std::function<void()> action;

    // Announces a diamond reward of `text`.
    virtual void Tip(const std::string& text) { (void)text; }
};

}  // namespace wm
