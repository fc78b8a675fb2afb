// UISetting: the settings: the player's statistics, the shop-level, health-bar and battery-saver
// switches, the sound and music switches and the language list (each language in its own name).
#pragma once

#include <array>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "locale/TextIds.h"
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
    Ref<Slider> openLevelSlider;  // 0 or 1
    Ref<Slider> openHPSlider;     // 0 or 1
    Ref<Text> batterySaverText;
    Ref<Slider> batterySaverSlider;  // 0 or 1: 1 draws 30 frames a second
    Ref<Button> sound;            // first child: the "off" mark
    Ref<Button> music;            // first child: the "off" mark
    Ref<Dropdown> language;       // value: the LanguageType
    Ref<Node> guideOFF;

    // The drop-down's entries in LanguageType order, each in its own language.
    static constexpr std::array<std::string_view, 11> kLanguageNames = {
        "简体中文", "繁體中文", "English", "한국어", "日本語", "Tiếng Việt",
        "ไทย", "Español", "Português", "Deutsch", "Русский"};

    // Wires the controls and fills the language list.
    void Awake() override;
    void Open() override;
    void OnCloned(const CloneMap& map) override;

    // Refills the statistics, switch texts and "off" marks.
    void Init();
    // The controls.
    void BuildingLevelOn();
    void CunstomerHPOn();
    void BatterySaverOn();
    void Language(int num);
    void AduioOn();
    void MusicOn();

private:
    static void SetSlider(Slider* slider, int flag);
};

}  // namespace wm
