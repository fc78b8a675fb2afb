// TaskTip: the HUD's small day-task panel, filled from the day-task texts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class TaskTip : public Component {
    WM_COMPONENT(TaskTip)
public:
    Ref<Text> des;
    Ref<Text> progressText;
    Ref<Image> progress;  // filled bar
    Ref<Node> complete;   // shown once the task is complete
};

}  // namespace wm
