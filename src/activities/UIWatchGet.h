// UIWatchGet: a video for diamonds.
#pragma once

#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIWatchGet : public UIBase {
    WM_COMPONENT(UIWatchGet)
public:
    Ref<Text> diamond;
};

}  // namespace wm
