// UITimePackage: the 24-hour time package offer.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UITimePackage : public UIBase {
    WM_COMPONENT(UITimePackage)
public:
    Ref<Text> diamonds;
    Ref<Text> coin;
    Ref<Text> sell;
    Ref<Text> sellBtn;
    Ref<Node> box;    // the box animation
    Ref<Node> title;
};

}  // namespace wm
