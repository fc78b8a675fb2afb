// UIMain: the main HUD over the street; shown always, never through the screen manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "activities/TaskTip.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UIMain : public UIBase {
    WM_COMPONENT(UIMain)
public:
    Ref<Text> textLevel;
    Ref<Image> imageProgress;        // experience bar (filled)
    std::vector<Ref<Text>> textCoins;  // by currency kind: 0 gold, 1 smile, 2 diamond
    std::vector<Ref<Text>> textOther;  // the second set, same values
    Ref<Image> moveSwitchIma;
    std::vector<Ref<Node>> endPos;      // per currency, where flying coins land
    std::vector<std::string> coinSpr;   // per currency, the flying coin sprite
    Ref<Text> getSecond;
    Ref<Node> redPoint;
    Ref<Node> achieveRed;
    Ref<TaskTip> leftTip;
    Ref<Node> bonusParent;
    Ref<Image> bonus;
    Ref<Image> sceneIcon;
    std::vector<std::string> scenes;  // city icons by city
    float bonusTime = 60.0f;          // seconds between superstar bonus appearances
    float bonusCount = 0.0f;
    bool isBonus = false;
    float carPeopleTime = 60.0f;      // car-people cool-down, seconds
    float carPeopleCount = 0.0f;
    bool isCarPeople = false;
    Ref<Image> saleProgress;          // filled
    Ref<Image> morePeopleProgress;    // filled
    Ref<Image> lucky;
    Ref<Text> saleSuplus;
    Ref<Text> morePeopleSurplus;
    Ref<Node> taskObj;
    Ref<Node> saleEffect;
    Ref<Text> earningText;
    Ref<Node> superPos;
    Ref<Node> carPeopleBtn;
    Ref<Node> uiPeopleCount;          // template of a customer mark
    Ref<Text> expProgress;
    Ref<Node> btnTimePackage;
    Ref<Text> textTimePackage;
    bool updateTimePackage = false;
    float timeTick = 1.0f;            // seconds to the next countdown refresh
    std::int64_t getSecondNum = 0;    // income per second last shown
    bool canShow = false;
    Ref<Node> btnBuyCoin;
    Ref<Node> btnBuyDiamondBig;
    Ref<Node> btnBuyAchieve;
    std::string min = "\u2032";  // minutes mark
    std::string sec = "\u2033";  // seconds mark

    // Row of SUPERSTAR chosen for the current bonus, and its picture number (0 to 20).
    static inline int superId = 0;
    static inline int superDesId = 0;

    // Counts the shown amount of `type` from `start` to `end` (below 1000), else shows `end`.
    virtual void UpdateTween(int type, std::int32_t start, std::int64_t end) {
        (void)type;
        (void)start;
        (void)end;
    }
    // Shows the roles button's red marker when the role screen's rule says so.
    virtual void UpdateRedPoint() {}
    // Shows the boost, wheel and time-package buttons that the level has opened.
    virtual void UpdateShowBtn() {}
    // Re-reads every currency, the level and the experience bar.
    virtual void UIInit() {}
    // Re-reads the HUD's texts after a language switch.
    virtual void UpdateText() {}
    // Shows the earning multiplier with its bonuses (sale, time package, first purchase).
    virtual void UpdateEraningText() {}

    // Sets the HUD up when the street starts.
    void Init() {}
    // The move-mode button: toggles the street's move mode and its handles.
    void MoveSwitchOnCilck();
};

}  // namespace wm
