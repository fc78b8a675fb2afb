// BuildItem: one building kind in the build screen's list.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wm {

class BuildItem : public Component {
    WM_COMPONENT(BuildItem)
public:
    Ref<Button> buttonClick;
    Ref<Text> textBuildingName;
    Ref<Image> imageBuilding;
    Ref<Text> textProgress;  // price
    Ref<Node> imagefull;     // limit-reached marker
    Ref<Node> imagefullBG;
    Ref<Node> imageLock;
    Ref<Node> imageLockBG;
    Ref<Text> score;
    Ref<Node> news;
    Ref<Node> free;  // free-building marker
    int buildingId = 0;

    // A cell made from the template points at its own parts.
    void OnCloned(const CloneMap& map) override {
        map.Remap(buttonClick);
        map.Remap(textBuildingName);
        map.Remap(imageBuilding);
        map.Remap(textProgress);
        map.Remap(imagefull);
        map.Remap(imagefullBG);
        map.Remap(imageLock);
        map.Remap(imageLockBG);
        map.Remap(score);
        map.Remap(news);
        map.Remap(free);
    }
};

}  // namespace wm
