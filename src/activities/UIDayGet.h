// UIDayGet: the night-end summary of the day task: the day that ended, the gold it earned, the
// task's result and its reward, doubled by a rewarded video; its close pays and draws the next task.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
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
    Ref<Node> receive;   // the claim button
    Ref<Node> receive2;  // the video button that doubles the claim
    Ref<Node> red;
    Ref<Node> closeObj;  // the close button of an unfinished task
    int watch = 1;       // reward multiplier

    void OnCloned(const CloneMap& map) override;
    // Fills the summary from the day-night manager; the multiplier starts at 1.
    void Open() override;
    // The video button: after a rewarded video the claim pays twice.
    void Watch();
    // The claim and the close button: closes, then pays (when complete) and draws the next task.
    void Receive();
};

}  // namespace wm
