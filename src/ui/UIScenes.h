// UIScenes: the city selection: page through the cities and buy a later one with gold. Buying
// makes it the current city: its map replaces the previous one on the street, the HUD shows its
// icon, and its LevelMultiply prices upgrades and roles. Plots and shops stay as they are.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
#include "ui/UIBase.h"

namespace wm {

class EasyAutoGrid;
class Material;

class UIScenes : public UIBase {
    WM_COMPONENT(UIScenes)
public:
    Ref<Node> btnBuy;
    Ref<Text> num;
    Ref<Image> scene;
    Ref<EasyAutoGrid> auto_;          // the paging list (the layout's "auto")
    std::vector<std::string> scenes;  // city pictures, one per city
    std::vector<Ref<Image>> points;   // page dots, one per city
    std::vector<Ref<Node>> maps;      // the city maps on the street, one per city
    std::vector<Ref<Text>> prices;    // each city's card in the carousel: its price multiplier
    Ref<Image> btnLeft;
    Ref<Image> btnRight;
    Ref<Image> buy;
    Ref<Node> curScene;  // caption marking the current city
    Ref<Node> obj;       // marker on the current city
    int curIndex = 0;    // city last bought, or current when opened
    int curChooese = 0;  // city shown
    std::string yellow, yellowGray;
    std::shared_ptr<Material> gray;

    void Open() override;
    // The close button's press: closes with the achievement pass and the guide.
    void Close() override;
    // Buys the city shown when the gold reaches its price: it becomes the current city at once.
    void BtnBuy();
    void BtnLeft();
    void BtnRight();
    // The paging list settled on page `index`.
    void ActionScrollview(int index);
    // Shows the map of the current city and the HUD's city icon.
    void LoadScene();
    // Redraws the page of the city shown.
    void UpdateCur();

    // The cities of NEWCITY (at least one).
    static int CityCount();
    static std::int64_t NeedGold(int city);

    void OnCloned(const CloneMap& map) override;
};

}  // namespace wm
