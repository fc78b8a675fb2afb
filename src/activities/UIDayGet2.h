// UIDayGet2: the day-task screen and its claim.
#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIDayGet2 : public UIBase {
    WM_COMPONENT(UIDayGet2)
public:
    Ref<Text> des;
    Ref<Text> desProgress;
    Ref<Text> desReward;
    Ref<Text> desRewardDouble;
    Ref<Text> isComplete;
    Ref<Image> progress;
    Ref<Node> red;
    Ref<Node> getObj;
    Ref<Node> doubleObj;
    Ref<Node> closeObj;
    std::int64_t money = 0;  // what the claim button pays

    // The tutorial's close: the doubled day reward without a video; the day-task screen's own
    // source fills it in.
    virtual void GuideClose() {}
};

}  // namespace wm
