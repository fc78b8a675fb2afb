// UIShop2: the building upgrade screen: capacity, consumption, speed and reform level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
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

    // Shows plot `clickIndex` of the street and opens the screen.
    void Init(int clickIndex);

    // Refreshes the upgrade prices while the screen is open.
    virtual void UpdateColor() {}

    // A row button: 0 capacity, 1 consumption, 2 speed, 3 reform. Affordability is drawn by the
    // buttons, so a press that cannot be paid is refused here rather than taking money below 0.
    void LevelUp(int index);
    // Price of row `index` for the plot shown; -1 when the row is at its top.
    std::int64_t LevelUpPrice(int index) const;
};

}  // namespace wm
