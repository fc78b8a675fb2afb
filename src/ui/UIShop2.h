// UIShop2: the building upgrade screen: capacity, consumption, speed and reform level.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Material.h"
#include "ui/PropertyItem.h"
#include "ui/UIBase.h"

namespace wm {

class GroundItem;

class UIShop2 : public UIBase {
    WM_COMPONENT(UIShop2)
public:
    Ref<Node> effectNode;
    Ref<Text> tittle;
    std::vector<Ref<PropertyItem>> items;  // capacity, consumption, speed, change
    std::shared_ptr<Material> gray;
    Ref<Node> guide0;                      // the tutorial points here
    Ref<Image> leftObj;
    Ref<Image> rightObj;
    std::vector<Ref<Image>> yellows;       // reform-level dots
    std::string yellow;
    std::string yellowGray;
    int yellowCurIndex = 0;
    Ref<Image> seeLeft;
    Ref<Image> seeRight;
    Ref<Image> grayIcon;                   // model preview
    Ref<Node> question;
    GroundItem* curOpenItem = nullptr;     // plot shown
    int playerLevel = 0;
    std::vector<GroundItem*> ownList;
    std::vector<int> levelArray;
    std::vector<int> stateArray;           // 0 nothing, 1 level-up effect, 2 model change

    static constexpr int kRows = 4;       // capacity, consumption, speed, change
    static constexpr int kMaxPro = 10;    // highest level of the three properties
    static constexpr float kBarSeconds = 0.5f;

    // Shows plot `clickIndex` of the street and opens the screen.
    void Init(int clickIndex);

    void Open() override;
    // The close control: plays what the purchases changed on the street.
    void Close() override;
    // Sells the shown building through the sell screen.
    void Sell();
    // Buys one step of row `index` (0 capacity, 1 consumption, 2 speed, 3 reform level).
    void LevelUp(int index);
    void BtnLeft();
    void BtnRight();
    void SeeModelLeft();
    void SeeModelRight();

    // Refreshes the upgrade prices while the screen is open (on every periodic money save).
    virtual void UpdateColor();
    // Redraws every row; `updateModel` also resets the preview to the building's reform level.
    void UpdateShop(bool updateModel);

    // Gold price of row `index` for the shown plot, with the city's multiplier.
    std::int64_t Price(int index) const;
    // Whether row `index` of the shown plot is at its last step.
    bool IsMax(int index) const;
    // The price of row `index` when its button would take a press (not at its maximum nor held
    // by the reform gate), else -1. Affordability is left to the caller.
    std::int64_t LevelUpPrice(int index) const;

private:
    void UpdateRow(int index);
    void AnimateBar(int index, float target);
    void UpdateModel();
    void CloseAction();
    void ShowPlot(GroundItem* plot);
    int ReformCount() const;
    int OwnIndex() const;
    std::array<Tween, kRows> barTweens_{};
    std::array<float, kRows> barTargets_{};
};

}  // namespace wm
