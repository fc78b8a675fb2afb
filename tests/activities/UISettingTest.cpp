// The settings screen: statistics, the display and battery-saver switches and their saved keys, the sound and
// music switches reaching the sound manager, and the language list switching every label.
#include <gtest/gtest.h>

#include "activities/UISetting.h"
#include "engine/store/PlayerPrefs.h"
#include "fixtures/PopupWorld.h"
#include "locale/LabelLocal.h"

namespace wm::test {
namespace {

// Works the settings screen through its own controls and reads back the saved keys, the game data,
// the managers and the texts. The constructor builds the screen by hand and only hands it to root,
// so a test must open it before moving a control, because opening is what wires them. SetValue and
// onClick stand for the player's action; SetValueWithoutNotify plants a wrong position that
// opening has to correct. One label lives outside the screen, to see a language change reach
// beyond it.
struct SettingTest : PopupWorld {
    UISetting* setting = nullptr;
    Text* label = nullptr;  // a self-localizing label elsewhere on screen

    SettingTest() {
        Node* n = root->node()->AddChild("uiSetting");
        // Inactive before the component goes on, so its creation step waits until the fields below
        // are filled; run earlier, it would find no controls to wire.
        n->SetActive(false);
        setting = n->AddComponent<UISetting>();
        setting->level = TextUnder(n);
        setting->nextGetDiamond = TextUnder(n);
        setting->customerNum = TextUnder(n);
        setting->day = TextUnder(n);
        setting->openLevelText = TextUnder(n);
        setting->openHPText = TextUnder(n);
        setting->openLevelSlider = n->AddChild("openLevel")->AddComponent<Slider>();
        setting->openHPSlider = n->AddChild("openHP")->AddComponent<Slider>();
        setting->batterySaverText = TextUnder(n);
        setting->batterySaverSlider = n->AddChild("batterySaver")->AddComponent<Slider>();
        setting->sound = ButtonWithMark(n, "sound");
        setting->music = ButtonWithMark(n, "music");
        setting->language = n->AddChild("language")->AddComponent<Dropdown>();
        // Its creation step wires the controls when it is first opened.
        root->uiSetting = setting;
        Node* l = scene.CreateNode("HudLabel");
        label = l->AddComponent<Text>();
        l->AddComponent<LabelLocal>()->languageId = 5;
    }
    // The off mark has to be the first child, since OffShown reads child 0.
    static Button* ButtonWithMark(Node* parent, const std::string& name) {
        Node* b = parent->AddChild(name);
        b->AddChild("off");
        return b->AddComponent<Button>();
    }
    bool OffShown(Button* b) const { return b->node()->GetChild(0)->activeSelf(); }
};

TEST_F(SettingTest, OpeningFillsTheStatisticsAndSetsTheSwitchesFromTheSavedFlags) {
    // The stored level counts from 0, so 2 reads as Level 3, while saleDay is shown unchanged.
    data->level = 2;
    data->saleDay = 4;
    data->SaveOpenLevel(1);
    data->SaveOpenHP(0);
    // Set against the saved 0 on purpose: a 0 after opening then comes from the flag, not from the
    // slider's starting position.
    setting->openHPSlider->SetValueWithoutNotify(1.0f);
    root->Open(setting);
    EXPECT_EQ(setting->level->text(), "Level 3!");
    EXPECT_EQ(setting->nextGetDiamond->text(), "Diamonds at 3");
    EXPECT_EQ(setting->customerNum->text(), "Customers: 4");  // 4.75 truncated
    EXPECT_EQ(setting->day->text(), "Day 4");
    EXPECT_EQ(setting->openLevelText->text(), En(239));
    EXPECT_EQ(setting->openHPText->text(), En(238));
    EXPECT_EQ(setting->openLevelSlider->value(), 1.0f);
    EXPECT_EQ(setting->openHPSlider->value(), 0.0f);
    EXPECT_EQ(setting->language->value(), int(LanguageMgr::en));
}

TEST_F(SettingTest, TheDisplaySwitchesSaveTheirKeysAndRefill) {
    root->Open(setting);
    setting->openLevelSlider->SetValue(1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("openLevel", -1), 1);
    EXPECT_EQ(data->openLevel, 1);
    EXPECT_EQ(setting->openLevelText->text(), En(239));
    // Up first, so the 0 saved next comes from a real move down; the default of -1 would reveal a
    // key never written.
    setting->openHPSlider->SetValue(1.0f);
    setting->openHPSlider->SetValue(0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("openHP", -1), 0);
    EXPECT_EQ(setting->openHPText->text(), En(238));
    Relaunch();
    EXPECT_EQ(PlayerPrefs::GetInt("openLevel", -1), 1);
}

TEST_F(SettingTest, TheBatterySaverHalvesTheFrameRateIsSavedAndComesBackOnTheNextStart) {
    root->Open(setting);
    EXPECT_EQ(setting->batterySaverSlider->value(), 0.0f) << "off on a fresh save";
    EXPECT_EQ(setting->batterySaverText->text(), En(238));
    setting->batterySaverSlider->SetValue(1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("batterySaver", -1), 1);
    EXPECT_EQ(Engine::Get().time.targetFrameRate, 30);
    EXPECT_EQ(setting->batterySaverText->text(), En(239));
    Relaunch();
    // Clears the field in memory, so the 1 after Init must have been read from the saved key.
    data->batterySaver = 0;
    data->Init();  // what the next start reads
    EXPECT_EQ(data->batterySaver, 1);
    EXPECT_EQ(data->FrameRate(), 30);
    // Moves the slider back silently. SetValue would run the handler and save 0, and reopening
    // would have no set flag left to show.
    setting->batterySaverSlider->SetValueWithoutNotify(0.0f);
    root->Open(setting);
    EXPECT_EQ(setting->batterySaverSlider->value(), 1.0f) << "the switch shows the saved flag";
    setting->batterySaverSlider->SetValue(0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("batterySaver", -1), 0);
    EXPECT_EQ(Engine::Get().time.targetFrameRate, 60);
}

TEST_F(SettingTest, SoundAndMusicButtonsFlipTheSoundManagerAndShowTheirOffMarks) {
    root->Open(setting);
    EXPECT_FALSE(OffShown(setting->sound.Get()));
    setting->sound->onClick.Invoke();
    EXPECT_FALSE(sound->switchAudio);
    EXPECT_EQ(PlayerPrefs::GetInt(SoundMgr::audioKey, -1), 0);
    EXPECT_TRUE(OffShown(setting->sound.Get()));
    // Still hidden after the sound press, so that button leaves the music switch alone.
    EXPECT_FALSE(OffShown(setting->music.Get()));
    setting->music->onClick.Invoke();
    EXPECT_FALSE(sound->switchBGM);
    EXPECT_EQ(PlayerPrefs::GetInt(SoundMgr::bgmKey, -1), 0);
    EXPECT_TRUE(OffShown(setting->music.Get()));
    setting->sound->onClick.Invoke();
    EXPECT_TRUE(sound->switchAudio);
    EXPECT_FALSE(OffShown(setting->sound.Get()));
}

TEST_F(SettingTest, TheLanguageListNamesElevenLanguagesInTheirOwnWords) {
    root->Open(setting);
    // Stops the test here if the list is short, as the lines below index up to 10.
    ASSERT_EQ(setting->language->options.size(), 11u);
    EXPECT_EQ(setting->language->options[0].text, "简体中文");
    EXPECT_EQ(setting->language->options[2].text, "English");
    EXPECT_EQ(setting->language->options[9].text, "Deutsch");
    EXPECT_EQ(setting->language->options[10].text, "Русский");
}

TEST_F(SettingTest, ChoosingALanguageSwitchesLabelsRefillsAndIsSaved) {
    root->Open(setting);
    // A list position is the language's enum value, so the options must stay in enum order.
    setting->language->SetValue(int(LanguageMgr::german));
    EXPECT_EQ(lang->type, LanguageMgr::german);
    EXPECT_EQ(label->text(), "german 5");
    // The screen stays open throughout, so the choice itself must refill it.
    EXPECT_EQ(setting->level->text(), "Stufe 1!");
    EXPECT_EQ(setting->openLevelText->text(), "german 238");
    EXPECT_EQ(PlayerPrefs::GetString(LanguageMgr::kLanguageKey), "german");
}

}  // namespace
}  // namespace wm::test
