// UIScenes: the city selection: page through the cities and buy a later one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class EasyAutoGrid;

class UIScenes : public UIBase {
    WM_COMPONENT(UIScenes)
public:
    Ref<Node> btnBuy;
    Ref<Text> num;
    Ref<Image> scene;
    Ref<EasyAutoGrid> auto_;            // the paging list (the layout's "auto")
    std::vector<std::string> scenes;    // city pictures
    std::vector<Ref<Image>> points;     // page dots
    std::vector<Ref<Node>> maps;        // the city maps on the street
    Ref<Image> btnLeft;
    Ref<Image> btnRight;
    Ref<Image> buy;
    Ref<Node> curScene;
    Ref<Node> obj;
    int curIndex = 0;
    int curChooese = 0;

    // Shows the map of the current city.
    void LoadScene() {}
};

}  // namespace wm
