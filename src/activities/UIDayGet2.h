// UIDayGet2: the day-task screen: the task, its progress and reward, the claim (doubled by a
// rewarded video), and the tutorial's close that pays the doubled reward without one.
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
    Ref<Node> getObj;        // the claim button
    Ref<Node> doubleObj;     // the video button that doubles the claim
    Ref<Node> closeObj;      // the close button of an unfinished task
    std::int64_t money = 0;  // what the claim button pays

    void OnCloned(const CloneMap& map) override;
    // Fills the screen from the day-night manager; the claim pays the day reward.
    void Open() override;
    // The claim button: pays `money` once the task is complete and hides the HUD's task button.
    void Get();
    // The video button: after a rewarded video the claim pays twice the day reward.
    void Double();
    // The tutorial's close: the doubled day reward without a video.
    void GuideClose();
    // The close button.
    void CloseTask();

private:
    // Pays, marks the reward claimed, hides the HUD's task button and shows the gold notice.
    void Pay(std::int64_t amount, bool doubledEffect);
};

}  // namespace wm
