// UIFirstCost: the first-purchase pack with its countdown to midnight.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIFirstCost : public UIBase {
    WM_COMPONENT(UIFirstCost)
public:
    Ref<Image> hotpop;
    Ref<Text> timeCount;
};

}  // namespace wm
