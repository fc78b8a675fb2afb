// UIWatchGet: a rewarded video for diamonds: 5 per plot owned plus 5, at least 20.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIWatchGet : public UIBase {
    WM_COMPONENT(UIWatchGet)
public:
    Ref<Text> diamond;

    // Shows "X" and the diamonds of one video.
    void Open() override;
    // Closes the screen and asks for a video; once it was watched, grants the diamonds it pays at that
    // moment and shows them in the diamond notice.
    void WatchDiamond();
    void OnCloned(const CloneMap& map) override { map.Remap(diamond); }
};

}  // namespace wm
