// LabelLocal and LabelLocalDoText: labels that localize themselves when shown, refresh on a
// language switch, report bad ids, and type their text in with colour tags kept whole.
#include <gtest/gtest.h>

#include "engine/store/LogCapture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "locale/LabelLocal.h"
#include "locale/LabelLocalDoText.h"
#include "locale/LocaleFixture.h"

namespace wm::test {
namespace {

// Checks labels that write their text from the language table into the Text on their own node when
// that node is shown. The fixture fills the table, makes the language manager and adds a panel;
// MakeLabel then builds a label while hidden and shows it, which triggers the lookup. Plain labels
// are also refreshed by ChangeLanguage while shown, whereas typing labels take a new language only
// at their next showing. An id beyond the table logs an error with the panel's name and leaves the
// text alone.
struct LabelFixture : LocaleFixture {
    Node* panel = nullptr;

    // The table and the locale are in place before the manager is made. Tests then start in
    // English, where id 7 reads "en 7".
    void SetUp() override {
        FillTable(300);
        env.Set(nullptr, nullptr, "en_GB.UTF-8");
        CreateManager();
        panel = scene.CreateNode("uiSetting");
    }
    // A text element with a label component set up as a scene sets it, under `panel`, shown at
    // once unless `hidden`.
    template <class Label> Label* MakeLabel(const char* name, int id, bool hidden = false) {
        Node* n = panel->AddChild(name);
        // Adding the label to an active node would show it before its id is set, so the node stays
        // off until everything is in place.
        n->SetActive(false);
        n->AddComponent<Text>("placeholder");
        auto* label = n->AddComponent<Label>();
        label->languageId = id;
        n->SetActive(!hidden);
        return label;
    }
    // The node must have a Text. The result refers to that element's own string, so it is not a
    // snapshot.
    static const std::string& TextOf(const Component* c) { return c->node()->GetComponent<Text>()->text(); }
};

TEST_F(LabelFixture, LabelShowsItsTextWhenShownAndAgainWhenShownLater) {
    LabelLocal* label = MakeLabel<LabelLocal>("title", 7, true);
    EXPECT_EQ(TextOf(label), "placeholder");
    label->node()->SetActive(true);
    EXPECT_EQ(TextOf(label), "en 7");
    label->node()->SetActive(false);
    // Setting the type directly sends no refresh, so the new text can only come from the label
    // looking it up again when shown.
    LanguageMgr::Instance->type = LanguageMgr::thailand;
    label->node()->SetActive(true);
    EXPECT_EQ(TextOf(label), "thailand 7");
}

TEST_F(LabelFixture, LabelWithIdBeyondTheTableLogsTheErrorLineAndKeepsItsText) {
    LogCapture log;
    LabelLocal* label = MakeLabel<LabelLocal>("btnOk", 5000);
    EXPECT_EQ(TextOf(label), "placeholder");
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    EXPECT_EQ(log.lines[0].text, "错误：uiSetting id 5000");
}

// The id is a bad one on purpose: no error line proves that the label gives up before the lookup
// when there is no Text to fill, both on showing and on a language change.
TEST_F(LabelFixture, LabelWithoutTextElementDoesNothing) {
    LogCapture log;
    Node* bare = panel->AddChild("bare");
    bare->SetActive(false);
    bare->AddComponent<LabelLocal>()->languageId = 5000;
    bare->SetActive(true);
    LanguageMgr::Instance->ChangeLanguage(LanguageMgr::korean);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(LabelFixture, ChangeLanguageRefreshesOnlyShownLabelLocals) {
    LabelLocal* shown = MakeLabel<LabelLocal>("shown", 3);
    LabelLocal* hidden = MakeLabel<LabelLocal>("hidden", 4, true);
    LabelLocalDoText* typed = MakeLabel<LabelLocalDoText>("typed", 5);
    // Typing takes one second, so after two the text is complete and a later change could only
    // come from the language switch.
    Seconds(2.0);
    ASSERT_EQ(TextOf(typed), "en 5");
    Node* other = scene.CreateNode("hud")->AddChild("gold");
    // This Text has no label component, so a switch must not touch what other code wrote.
    other->AddComponent<Text>("set by a screen");

    LanguageMgr::Instance->ChangeLanguage(LanguageMgr::spanish);
    EXPECT_EQ(TextOf(shown), "spanish 3");
    EXPECT_EQ(TextOf(hidden), "placeholder");
    EXPECT_EQ(TextOf(typed), "en 5");
    EXPECT_EQ(other->GetComponent<Text>()->text(), "set by a screen");

    hidden->node()->SetActive(true);
    EXPECT_EQ(TextOf(hidden), "spanish 4");
}

TEST_F(LabelFixture, BadLabelDoesNotStopTheOthersFromSwitching) {
    LogCapture log;
    // Made before the good label, so that a refresh in creation order meets the failure first.
    MakeLabel<LabelLocal>("broken", 5000);
    LabelLocal* good = MakeLabel<LabelLocal>("good", 9);
    LanguageMgr::Instance->ChangeLanguage(LanguageMgr::russian);
    EXPECT_EQ(TextOf(good), "russian 9");
    // One line comes from showing the broken label and one from the language change.
    EXPECT_EQ(log.Count(LogLevel::Error, {"错误：uiSetting id 5000"}), 2);
}

TEST_F(LabelFixture, LabelsInThePersistentSceneSwitchToo) {
    // This label lives outside the active scene, so a refresh that walked only that scene would
    // miss it. It is built by hand in the same hidden-then-shown order, because MakeLabel always
    // works under the panel.
    Node* holder = engine.persistentScene().CreateNode("Overlay");
    holder->SetActive(false);
    holder->AddComponent<Text>("x");
    holder->AddComponent<LabelLocal>()->languageId = 2;
    holder->SetActive(true);
    ASSERT_EQ(holder->GetComponent<Text>()->text(), "en 2");
    LanguageMgr::Instance->ChangeLanguage(LanguageMgr::japan);
    EXPECT_EQ(holder->GetComponent<Text>()->text(), "japan 2");
}

// The name becomes part of the test's name, so it must be unique and free of spaces. The delay is
// in seconds.
struct TypingCase {
    const char* name;
    std::string text;
    float delay;
};

// googletest finds this by argument lookup and prints the case's name in place of its raw bytes,
// which requires it to share the struct's namespace.
void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class Typing : public LabelFixture, public ::testing::WithParamInterface<TypingCase> {};

// Every frame of the typing shows a whole prefix: never half a tag or half a character, never a
// step back, at an even rate, empty through the delay and exactly the text after one second.
TEST_P(Typing, TypesInAtAnEvenRateKeepingTagsWhole) {
    const TypingCase& c = GetParam();
    // The table entry is replaced while the label does not exist yet, so its first lookup already
    // gets the case's text.
    tables.language.mutable_items(42)->set_string_en(c.text);
    LabelLocalDoText* label = MakeLabel<LabelLocalDoText>("story", 42, true);
    label->delayTime = c.delay;
    label->node()->SetActive(true);
    // The placeholder has to vanish on showing, before any frame has run, or it would be visible
    // through the delay.
    EXPECT_EQ(TextOf(label), "");

    const int total = RichText::VisibleLength(c.text);
    // Adding 0.5 rounds to the nearest frame: 0.25 s becomes 15 frames and 0.5 s becomes 30.
    const int delayFrames = int(c.delay * 60.0f + 0.5f);
    int last = 0;
    for (int frame = 1; frame <= delayFrames + 60; ++frame) {
        Frames(1);
        const std::string& shown = TextOf(label);
        int count = RichText::VisibleLength(shown);
        // Cutting the full text to the same visible length must give the same string, so a split
        // tag or character fails here even when the count is right.
        ASSERT_EQ(shown, RichText::Truncate(c.text, count)) << "frame " << frame;
        ASSERT_GE(count, last) << "frame " << frame;
        last = count;
        if (frame <= delayFrames) {
            ASSERT_EQ(count, 0) << "frame " << frame;
        }
        int typed = frame - delayFrames;
        if (typed > 0 && typed < 60) {
            // The plain case has 22 visible characters, so 30 frames in, 11 are expected. One
            // either way is allowed for rounding; the last frame is left to the exact check after
            // the loop.
            int expected = int(float(total) * float(typed) / 60.0f);
            ASSERT_NEAR(count, expected, 1) << "frame " << frame;
        }
    }
    EXPECT_EQ(TextOf(label), c.text);
    EXPECT_FALSE(label->IsTyping());
}

// The cases cover plain text, one tag, nested tags, a bracket that opens no tag and characters of
// several bytes, with and without a delay.
INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    ::testing::Values(TypingCase{"Plain", "Welcome to the street!", 0.0f},
                      TypingCase{"PriceTag", "Upgrade for <color=#FF4357>1.5K</color> gold", 0.5f},
                      TypingCase{"NestedTags", "<color=#00FF00>a<color=#FF4357>bc</color>d</color>e", 0.25f},
                      TypingCase{"LoneBracketIsText", "3 < 4 <color=#FF4357>ok</color>", 0.0f},
                      TypingCase{"MultiByte", "升级需要<color=#FF4357>100</color>金币", 1.0f}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

TEST_F(LabelFixture, TypingStartsOverEachTimeItIsShown) {
    LabelLocalDoText* label = MakeLabel<LabelLocalDoText>("story", 11);
    Seconds(0.5);
    // Half a second is half of the typing, so the text is neither empty nor complete.
    ASSERT_NE(TextOf(label), "");
    ASSERT_NE(TextOf(label), "en 11");
    label->node()->SetActive(false);
    Seconds(2.0);
    EXPECT_NE(TextOf(label), "en 11");  // hidden, it stopped where it was
    // Changing the language while hidden shows that the restart looks its text up again and does
    // not resume the old one.
    LanguageMgr::Instance->type = LanguageMgr::vietnam;
    label->node()->SetActive(true);
    EXPECT_EQ(TextOf(label), "");
    Seconds(1.0);
    EXPECT_EQ(TextOf(label), "vietnam 11");
}

TEST_F(LabelFixture, TypingLabelWithBadIdLogsAndKeepsItsText) {
    LogCapture log;
    // The table has 300 entries counted from 0, so 299 is the last good id and 300 the first bad
    // one.
    LabelLocalDoText* label = MakeLabel<LabelLocalDoText>("story", 300);
    Seconds(2.0);
    EXPECT_EQ(TextOf(label), "placeholder");
    // Still one line after two seconds, so the failed lookup is not repeated every frame.
    EXPECT_EQ(log.Count(LogLevel::Error, {"错误：uiSetting id 300"}), 1) << log.Dump();
}

}  // namespace
}  // namespace wm::test
