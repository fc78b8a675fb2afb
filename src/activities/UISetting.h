// UISetting: the settings: statistics, display switches, sound and language.
#pragma once

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

namespace wm {

class UISetting : public UIBase {
    WM_COMPONENT(UISetting)
public:
    Ref<Text> level;
    Ref<Text> nextGetDiamond;
    Ref<Text> customerNum;
    Ref<Text> day;
    Ref<Text> openLevelText;
    Ref<Text> openHPText;
    Ref<Slider> openLevelSlider;
    Ref<Slider> openHPSlider;
    Ref<Button> sound;
    Ref<Button> music;
    Ref<Dropdown> language;
    Ref<Node> guideOFF;
};

}  // namespace wm
