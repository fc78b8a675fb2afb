// UISetting: settings and statistics.
#include "activities/UISetting.h"

#include <string>

#include "audio/SoundMgr.h"
#include "config/ProtobufMsg.h"
#include "locale/LanguageMgr.h"
#include "locale/TextIds.h"
#include "player/GameData.h"
#include "street/PlanMgr.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

namespace {

// Text `id` with `number` in place of its "_" (the text as it is when it has none).
std::string Filled(int id, long long number) {
    // Only the first "_" is replaced: "Level _!" with 12 becomes "Level 12!". Without a
    // LanguageMgr the result is empty.
    std::string text = LanguageMgr::Instance ? LanguageMgr::Instance->GetById(id) : std::string();
    const auto mark = text.find('_');
    if (mark == std::string::npos) return text;
    return text.substr(0, mark) + std::to_string(number) + text.substr(mark + 1);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// The mark is found by position, so it must stay the button's first child; a button without
// children is left alone.
void ShowOffMark(const Ref<Button>& button, bool off) {
    if (button && button->node()->childCount() > 0) button->node()->GetChild(0)->SetActive(off);
}

std::string SwitchText(int flag) {
    if (!LanguageMgr::Instance) return {};
    return LanguageMgr::Instance->GetById(flag == 1 ? kTextOn : kTextOff);
}

}  // namespace

// The slider listeners ignore the value they are handed, and the handlers read the slider itself.
void UISetting::Awake() {
    if (openLevelSlider) openLevelSlider->onValueChanged.AddListener([this](float) { BuildingLevelOn(); });
    if (openHPSlider) openHPSlider->onValueChanged.AddListener([this](float) { CunstomerHPOn(); });
    if (batterySaverSlider) batterySaverSlider->onValueChanged.AddListener([this](float) { BatterySaverOn(); });
    if (sound) sound->onClick.AddListener([this] { AduioOn(); });
    if (music) music->onClick.AddListener([this] { MusicOn(); });
    if (language) {
        // Names are added only to an empty list, so options already present are not doubled. The
        // listener is attached after filling.
        if (language->options.empty()) {
            std::vector<std::string> names(kLanguageNames.begin(), kLanguageNames.end());
            language->AddOptions(names);
        }
        // The entry's index goes straight to ChangeLanguage, so the order of kLanguageNames must
        // match LanguageType.
        language->onValueChanged.AddListener([this](int num) { Language(num); });
    }
}

// Redraws from the managers' current state and is called again at the end of each control's
// handler. It never moves the sliders, so it cannot set off their listeners.
void UISetting::Init() {
    if (SoundMgr* soundMgr = SoundMgr::Instance) {
        ShowOffMark(sound, !soundMgr->switchAudio);
        ShowOffMark(music, !soundMgr->switchBGM);
    }
    GameData* data = GameData::Instance;
    if (!data) return;
    // The stored level counts from 0, so a stored 4 is shown as 5, while the customer number below
    // is read from row 4.
    const long long shownLevel = data->level + 1;
    SetText(level, Filled(kTextLevelN, shownLevel));
    SetText(nextGetDiamond, Filled(kTextDiamondRewardAtLevel, shownLevel));
    // Stays 0 when the level lies outside the table.
    long long guests = 0;
    if (ProtobufMsg* tables = ProtobufMsg::Instance; tables && data->level >= 0 && data->level < tables->level.items_size())
        guests = static_cast<long long>(tables->level.items(data->level).guestnumproperty());
    SetText(customerNum, Filled(kTextCustomersN, guests));
    SetText(day, Filled(kTextDayN_110, data->saleDay));
    SetText(openLevelText, SwitchText(data->openLevel));
    SetText(openHPText, SwitchText(data->openHP));
    SetText(batterySaverText, SwitchText(data->batterySaver));
}

// Moves a slider only if it stands at the opposite end, and silently: a notifying change would run
// the handler and save the setting again. A flag other than 1 counts as off.
void UISetting::SetSlider(Slider* slider, int flag) {
    if (!slider) return;
    if (flag == 1 && slider->value() == 0.0f) slider->SetValueWithoutNotify(1.0f);
    if (flag != 1 && slider->value() == 1.0f) slider->SetValueWithoutNotify(0.0f);
}

void UISetting::Open() {
    Init();
    if (GameData* data = GameData::Instance) {
        SetSlider(openLevelSlider.Get(), data->openLevel);
        SetSlider(openHPSlider.Get(), data->openHP);
        SetSlider(batterySaverSlider.Get(), data->batterySaver);
    }
    // Set silently too, as a notification would run Language and change the language on opening.
    if (language && LanguageMgr::Instance) language->SetValueWithoutNotify(int(LanguageMgr::Instance->type));
}

// The slider value is cut to a whole number, so 0.9 saves 0 and only a full 1.0 saves 1. Saving
// comes first because Init reads the switch text back from GameData.
void UISetting::BuildingLevelOn() {
    if (GameData* data = GameData::Instance; data && openLevelSlider)
        data->SaveOpenLevel(static_cast<std::int32_t>(openLevelSlider->value()));
    if (PlanMgr* plan = PlanMgr::Instance) plan->UpdateOpenLevel();
    Init();
}

void UISetting::CunstomerHPOn() {
    if (GameData* data = GameData::Instance; data && openHPSlider)
        data->SaveOpenHP(static_cast<std::int32_t>(openHPSlider->value()));
    if (PlanMgr* plan = PlanMgr::Instance) plan->UpdateHPActive();
    Init();
}

void UISetting::BatterySaverOn() {
    if (GameData* data = GameData::Instance; data && batterySaverSlider)
        data->SaveBatterySaver(static_cast<std::int32_t>(batterySaverSlider->value()));
    Init();
}

// The language changes before the texts are rebuilt, since Init fetches its strings from
// LanguageMgr and would otherwise show the old ones. The HUD is refreshed here as it stays outside
// this screen's Init.
void UISetting::Language(int num) {
    if (LanguageMgr* lang = LanguageMgr::Instance) lang->ChangeLanguage(num);
    if (UIRoot* root = UIRoot::Instance; root && root->uiMain) {
        root->uiMain->UpdateText();
        root->uiMain->UpdateEarningText();
    }
    Init();
}

// Init afterwards reads switchAudio again, which brings the "off" mark in line with the new state.
void UISetting::AduioOn() {
    if (SoundMgr* soundMgr = SoundMgr::Instance) soundMgr->MuteAudio();
    Init();
}

void UISetting::MusicOn() {
    if (SoundMgr* soundMgr = SoundMgr::Instance) soundMgr->MuteBGM();
    Init();
}

void UISetting::OnCloned(const CloneMap& map) {
    map.Remap(level);
    map.Remap(nextGetDiamond);
    map.Remap(customerNum);
    map.Remap(day);
    map.Remap(openLevelText);
    map.Remap(openHPText);
    map.Remap(openLevelSlider);
    map.Remap(openHPSlider);
    map.Remap(batterySaverText);
    map.Remap(batterySaverSlider);
    map.Remap(sound);
    map.Remap(music);
    map.Remap(language);
    map.Remap(guideOFF);
}

}  // namespace wm
