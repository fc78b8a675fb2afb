// UIMain: the main HUD over the street; shown always, never through the screen manager.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/TaskTip.h"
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
    Ref<Node> moveHint;                 // says how to move a shop while move mode is on
    Ref<Node> accelerateOn;             // shown while the game runs at double speed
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
    Ref<Node> btnFirstCost;           // the first-purchase pack, until it is bought
    std::string min = "\u2032";  // minutes mark
    std::string sec = "\u2033";  // seconds mark

    // Row of SUPERSTAR chosen for the current bonus, and its picture number (0 to 20).
    static inline int superId = 0;
    static inline int superDesId = 0;

    UIMain() = default;
    UIMain(const UIMain&) = default;

    // --- lifecycle: Start rebuilds the layout and sets the edition up; Update runs the three
    // timers (superstar bonus, car-people cool-down, time-package countdown).
    void Start() override;
    void Update(float dt) override;

    // --- refreshes called by the street, the player state and the boosts
    // Sets the HUD up when the street starts: UIInit, SuperInit, UpdateText, UpdateShowBtn,
    // UpdateEarningText.
    void Init();
    // Re-reads every currency (both sets, short form), the level and the experience bar.
    virtual void UIInit();
    // Below 1000 both labels of `type` count from `start` to `end` in 1.5 s; else the short form.
    virtual void UpdateTween(int type, std::int32_t start, std::int64_t end);
    // Keeps `end` as the income per second and shows its short form.
    void UpdateUIGetSecond(std::int64_t end);
    // Text 243 + " X " + the street's earning multiplier with one decimal.
    virtual void UpdateEarningText();
    // The boost captions while no boost runs (texts 159 and 160), then the day-task tip; also
    // after a language switch.
    virtual void UpdateText();
    void UpdateTip();
    void TaskGet(bool active);
    // Shows the roles button's red marker when the role screen's rule says so.
    virtual void UpdateRedPoint();
    void UpdateAchieveRed(bool active);
    // Shows the boost, wheel and time-package buttons that the level has opened.
    virtual void UpdateShowBtn();
    // Boost bars (remaining share 0..1) and remaining times ("4′9″").
    void SaleUpdate(float progress);
    void MorePeopleUpdate(float progress);
    void SaleText(float second);
    void MorePeopleText(float second);
    void SaleEnd();
    void MorePeopleEnd();
    // Replays the celebration effect.
    void MoneyEffect();
    void UpdateSceneIcon();
    // Ten coins of currency `index` fly from `startPos` to its counter, under `parent`.
    void GoldTween(int index, Node* startPos, Node* parent);

    // --- edition and superstar bonus
    void InitVersion();
    void SuperInit();
    void SuperShow();
    // The bonus icon's tap: opens the superstar screen while the bonus is shown.
    void SuperBack();

    // --- car people
    void CarPeople();
    void CarPeopleDiamond();
    void GuideCarPeople();

    // --- button handlers bound in the scene
    void Role();
    void Setting();
    void OpenView(Node* o);
    // Game speed: time scale 1 becomes 2, anything else becomes 1.
    void Accelerate();
    void SaleBtn();
    void MorePeopleBtn();
    void CarPeopleClick();
    void CarPeopleClickFalse();
    // The move-mode button: toggles the street's move mode and its handles.
    void MoveSwitchOnClick();

    // "4′9″" for 249 s; negative times show as zero.
    std::string SurplusText(float second) const;
    // "HH:MM:SS" of the seconds left on the time package.
    static std::string TimePackageText(std::int64_t secondsLeft);

private:
    void SuperSlideDone();
    void BonusUpdate(float dt);
    void CarPeopleUpdate(float dt);
    void TimePackageUpdate(float dt);
    // Sends the car, hides its button and restarts the cool-down (every car-people outcome).
    void SendCarPeople();
    void RestartCarPeople();
    // Moves the car-people button to where the time-package button is.
    void CarPeopleToTimePackage();
    void SetBothCoinTexts(int type, const std::string& text);
    void StopCounting(int type);
    Tween bonusTween_;
    // The running count-up of each currency (both label sets) and the amount it counts to: a new
    // amount replaces it, so two counts never write the same label.
    struct CountUp {
        Tween labels[2];
        std::int64_t to = 0;
    };
    CountUp counting_[3];
};

}  // namespace wm
