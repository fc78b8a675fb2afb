// UILevelUp: the reward of one or more player level-ups.
#pragma once

#include <functional>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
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

    // Shows the level-ups queued by the player state (first entry - 1 to the last) and empties
    // the queue; nothing when it is empty.
    void UpdateOpenLevelUp();
    // Opens the screen for 0-based levels `_startLevel` to `_endLevel`: levels, diamonds, the new
    // or the next role, the buttons (one take button alone on the very first level-up).
    void Init(int _startLevel, int _endLevel, std::function<void()> _endAction);
    // The take buttons: closes and pays the diamonds, then an interstitial.
    void Close() override;
    // The double button: after a rewarded video, closes and pays twice the diamonds.
    void WatchClose();
    // Opens the new-building notice for `building`, handing on `endAction`.
    void GetBuildingUI();

private:
    void ShowRole();
    void Pay(int diamonds);
};

}  // namespace wm
