// UIDayGet: the night-end summary of the day task.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIDayGet : public UIBase {
    WM_COMPONENT(UIDayGet)
public:
    Ref<Text> day;
    Ref<Text> des;
    Ref<Text> reward;
    Ref<Text> rewardDouble;
    Ref<Text> progressText;
    Ref<Text> isComplete;
    Ref<Image> progress;
    Ref<Node> receive;
    Ref<Node> receive2;
    Ref<Node> red;
    Ref<Node> closeObj;
    int watch = 1;  // reward multiplier
};

}  // namespace wm
