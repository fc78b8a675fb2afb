// UILevelUp: the reward of one or more player level-ups.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UILevelUp : public UIBase {
    WM_COMPONENT(UILevelUp)
public:
    Ref<Text> textLevel1;
    Ref<Text> textLevel2;
    Ref<Node> nextText;
    Ref<Image> nextPeople;
    Ref<Node> newObj;
    Ref<Text> textPower;
    Ref<Text> getDiamond;
    Ref<Text> getDiamondDouble;
    Ref<Node> uiFlow;                 // celebration animation
    int getDiamondNum = 0;
    Ref<Node> btnDouble;
    Ref<Node> btnGet;
    Ref<Node> btnGetLevel2;
    int startLevel = 0;               // 0-based, before
    int endLevel = 0;                 // 0-based, after
    int building = 0;                 // kind for the new-building notice
    std::function<void()> endAction;  // handed on to the new-building notice

    void Init(int _startLevel, int _endLevel, std::function<void()> _endAction) {
        OpenByRoot();
        startLevel = _startLevel;
        endLevel = _endLevel;
        endAction = std::move(_endAction);
    }

    // Shows the queued level-ups at once: from the first queued level - 1 to the last, then
    // empties the queue (the tutorial calls it when no introduction is pending).
    void UpdateOpenLevelUp();
};

}  // namespace wm
